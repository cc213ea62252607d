#!/usr/bin/env bash
# Tests the game's web page on Debian 13: builds it (tools/build-web.sh), checks the compressed
# copies beside the site's files (tests/web/site.cjs), then plays it in three
# engines, each from Debian's packages, headless, with the site served on 127.0.0.1 only
# (tests/web/page.cjs): Chromium driven through playwright-core, Firefox ESR through
# puppeteer-core over WebDriver BiDi, WebKitGTK's MiniBrowser through selenium-webdriver and
# WebKitWebDriver; the drivers come from npm, pinned, and download no browser. Then has Orca
# listen while the page is played in Chromium's window on a private X server
# (tests/web/hear_page.sh). Ends with "N passed, N failed, N skipped" for all the parts; the
# screenshots land in build-web/test/ENGINE/.
#
#   bash tools/test-web.sh [--no-build]
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."

build=true
for argument in "$@"; do
    case "$argument" in
        --no-build) build=false ;;
        -h|--help) sed -n '2,/^set /s/^# \{0,1\}//p' "$0"; exit 0 ;;
        *) echo "Unknown option: $argument" >&2; exit 2 ;;
    esac
done

source tools/web-browsers.sh

$build && bash tools/build-web.sh
[[ -f build-web/site/zorvane.wasm ]] ||
    { echo "No page to test: build-web/site/zorvane.wasm is missing." >&2; exit 2; }
# The screen reader's session as the desktop's screen-reader test has it: Orca without its
# recommendations, its speech server kept out of its reach.
use_web_browsers openbox dbus at-spi2-core python3-pyatspi xdotool procps orca util-linux locales

# Each part ends with its own "N passed, N failed, N skipped"; the run ends with their sum. A
# part that ends otherwise than its count says, or says none, counts as one failure more.
shopt -s lastpipe
passed=0 failed=0 skipped=0
part() { # part NAME COMMAND...
    local name=$1 status=0 line count=()
    shift
    "$@" | while IFS= read -r line; do
        if [[ $line =~ ^([0-9]+)\ passed,\ ([0-9]+)\ failed,\ ([0-9]+)\ skipped$ ]]; then
            count=("${BASH_REMATCH[@]:1}")
        else
            printf '%s\n' "$line"
        fi
    done || status=$?
    if ((${#count[@]} == 0)); then
        echo "FAIL $name: ended with status $status, without its count"
        count=(0 1 0)
    elif ((status != 0 && count[1] == 0)); then
        echo "FAIL $name: ended with status $status, though no case failed"
        count[1]=1
    fi
    passed=$((passed + count[0])) failed=$((failed + count[1])) skipped=$((skipped + count[2]))
}

mkdir -p build-web/test
# WebKitGTK takes the page's language from the C library's locale, which a fresh system has for
# C alone: the languages the cases ask for are made in a folder of the run's own.
locales=$PWD/build-web/test/locales
mkdir -p "$locales"
for locale in de_DE ja_JP ar_EG; do
    # Its status says 1 for mere warnings, when the locale is still made.
    localedef -i "$locale" -f UTF-8 "$locales/$locale.UTF-8" 2>/dev/null ||
        [[ -d $locales/$locale.UTF-8 ]]
done
part "the site's files" node tests/web/site.cjs build-web/site
for engine in chromium:Chromium firefox:"Firefox ESR" webkit:WebKitGTK; do
    part "the page in ${engine#*:}" env LOCPATH="$locales" ZORVANE_ENGINES="${engine%%:*}" \
        node tests/web/page.cjs build-web/site build-web/test
done
part "the page heard through Orca" bash tests/web/hear_page.sh build-web/site
echo "$passed passed, $failed failed, $skipped skipped"
((failed == 0))
