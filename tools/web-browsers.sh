# Sourced by tools/test-web.sh and bench/web.sh: installs the three browser engines from Debian's
# packages and their drivers from npm, pinned, which download no browser, and exports where the
# page's scripts find them (NODE_PATH and ZORVANE_*). Extra Debian packages may be named.
#
#   use_web_browsers [PACKAGE...]

# Each driver is the newest that runs on Debian 13's Node 20, pinned so that a run does not
# change with npm's newest release.
web_drivers=(playwright-core@1.66.0 puppeteer-core@24.43.1 selenium-webdriver@4.46.0)

use_web_browsers() {
    local cache=${XDG_CACHE_HOME:-$HOME/.cache}/zorvane-web node_modules
    bash tools/setup-debian.sh chromium firefox-esr webkit2gtk-driver nodejs npm xvfb "$@"
    node_modules=$cache/node-$(IFS=-; echo "${web_drivers[*]}" | tr '@' '-')/node_modules
    if [[ ! -f $node_modules/.complete ]]; then
        rm -rf "${node_modules%/*}" && mkdir -p "${node_modules%/*}"
        PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 npm install \
            --prefix "${node_modules%/*}" --no-save --no-audit --no-fund --no-package-lock \
            --loglevel=error "${web_drivers[@]}"
        touch "$node_modules/.complete"
    fi
    export NODE_PATH=$node_modules
    export ZORVANE_CHROMIUM=/usr/bin/chromium ZORVANE_FIREFOX=/usr/bin/firefox-esr
    export ZORVANE_WEBKITWEBDRIVER=/usr/bin/WebKitWebDriver
    # WebKitWebDriver starts the MiniBrowser of the WebKitGTK it came with.
    ZORVANE_MINIBROWSER=$(dpkg -L libwebkit2gtk-4.1-0 | grep '/MiniBrowser$' | head -n 1)
    export ZORVANE_MINIBROWSER
    # Selenium is given the driver's address and never looks for a driver; told to stay
    # offline all the same.
    export SE_OFFLINE=true
}
