#!/usr/bin/env bash
# Tests the game's web page on Debian 13: builds it (tools/build-web.sh), then plays it in
# Debian's Chromium, headless, driven through playwright-core from npm (which downloads no browser
# of its own), with the site served on 127.0.0.1 only. Ends with "N passed, N failed, N skipped";
# the screenshots land in build-web/test/.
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
bash tools/setup-debian.sh chromium nodejs npm

node_modules=$cache/node-$playwright_version/node_modules
if [[ ! -f $node_modules/playwright-core/package.json ]]; then
    rm -rf "${node_modules%/*}" && mkdir -p "${node_modules%/*}"
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --prefix "${node_modules%/*}" --no-save \
        --no-audit --no-fund --no-package-lock --loglevel=error "playwright-core@$playwright_version"
fi

mkdir -p build-web/test
NODE_PATH=$node_modules ZORVANE_CHROMIUM=/usr/bin/chromium \
    node tests/web/page.cjs build-web/site build-web/test
