#!/usr/bin/env bash
# Sets up what is missing, then builds and runs every test headless: once in the normal build
# and once under AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
# The install and package tests run the validators a desktop and Debian apply, and cpack; the
# manual test checks every page with xmllint; the screen-reader test runs the game on a private
# X server with a window manager, a session bus and the accessibility bus, and drives it with
# pyatspi and xdotool, and waits for every process it started (pgrep); the screen-reader test
# also runs Debian's Orca (installed without its recommendations; the speech server it depends
# on is kept out of its reach); the Wayland test runs a headless compositor.
# The settings test runs a case as an unprivileged user (setpriv), Orca runs in a process
# namespace of its own (unshare), and the speech test turns Qt's accessibility on through its
# private interface.
bash tools/setup-debian.sh desktop-file-utils appstream man-db dpkg-dev file libxml2-utils \
    xvfb openbox dbus at-spi2-core python3-pyatspi xdotool procps weston orca lintian \
    util-linux qt6-base-private-dev
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# CTest counts a skipped test among the passed; its JUnit report counts them apart.
summary() { # summary PRESET REPORT
    local report=$2 tests failures skipped
    attribute() { grep -m 1 -o "[[:space:]]$1=\"[0-9]*\"" "$report" | tr -dc 0-9; }
    tests=$(attribute tests) failures=$(attribute failures) skipped=$(attribute skipped)
    echo "$1: $((tests - failures - skipped)) passed, $failures failed, $skipped skipped"
}
for preset in default sanitize; do
    echo "== $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --parallel "$(nproc)"
    report=$(mktemp)
    status=0
    ctest --preset "$preset" --output-on-failure --parallel "$(nproc)" --output-junit "$report" ||
        status=$?
    summary "$preset" "$report"
    rm -f "$report"
    ((status == 0)) || exit "$status"
done
