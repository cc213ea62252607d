#!/usr/bin/env bash
# Tests the game's web page on Debian 13: builds it (tools/build-web.sh), then plays it in
# Debian's Chromium, headless, driven through playwright-core from npm (which downloads no browser
# of its own), with the site served on 127.0.0.1 only (tests/web/page.cjs); then has Debian's
# Orca listen while the page is played in Chromium's window on a private X server
# (tests/web/hear_page.sh). Ends with "N passed, N failed, N skipped" for both; the screenshots
# land in build-web/test/.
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

cache=${XDG_CACHE_HOME:-$HOME/.cache}/zorvane-web
# The driver's version is pinned, so that a run does not change with npm's newest release.
playwright_version=1.66.0

$build && bash tools/build-web.sh
[[ -f build-web/site/zorvane.wasm ]] ||
    { echo "No page to test: build-web/site/zorvane.wasm is missing." >&2; exit 2; }
# The screen reader's session as the desktop's screen-reader test has it: Orca without its
# recommendations, its speech server kept out of its reach.
bash tools/setup-debian.sh chromium nodejs npm xvfb openbox dbus at-spi2-core python3-pyatspi \
    xdotool procps orca util-linux

node_modules=$cache/node-$playwright_version/node_modules
if [[ ! -f $node_modules/playwright-core/package.json ]]; then
    rm -rf "${node_modules%/*}" && mkdir -p "${node_modules%/*}"
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --prefix "${node_modules%/*}" --no-save \
        --no-audit --no-fund --no-package-lock --loglevel=error "playwright-core@$playwright_version"
fi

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
part "the page in headless Chromium" env NODE_PATH="$node_modules" \
    ZORVANE_CHROMIUM=/usr/bin/chromium node tests/web/page.cjs build-web/site build-web/test
part "the page heard through Orca" env ZORVANE_CHROMIUM=/usr/bin/chromium \
    bash tests/web/hear_page.sh build-web/site
echo "$passed passed, $failed failed, $skipped skipped"
((failed == 0))
