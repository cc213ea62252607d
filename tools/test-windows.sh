#!/usr/bin/env bash
# Builds the Windows program, its tests and its packages (tools/build-windows.sh), then on a
# private X server and in a fresh Wine prefix:
#   1. runs the Windows build of the test suite under Wine (CTest runs each test through wine);
#   2. plays deals by keys while a UI Automation client listens, and checks in Wine's trace that
#      every move reached UI Automation as a notification (where Wine can raise them: Debian 13);
#   3. installs the setup program silently, starts the installed game, finds the stock's top
#      card (the first back) pixel for pixel on screen, presses "&New Back" by its access key,
#      starts the game again and finds the next back, and uninstalls silently, checking that
#      the player's setting stays;
#   4. prints start-up times under Wine, the game against a bare Qt window built the same way.
# Ends with one line "N passed, N failed, N skipped", and the status of the suite.
# Usage: test-windows.sh [--allow-unchecked-uia]
#   The notifications can be checked only under a Wine that raises them (Debian 13's); where
#   one cannot, the check counts as failed unless --allow-unchecked-uia says to skip it.
set -euo pipefail
allow_unchecked_uia=false
[[ ${1-} == --allow-unchecked-uia ]] && allow_unchecked_uia=true
cd "$(dirname "$0")/.."
source_dir=$PWD
started=$SECONDS
bash tools/build-windows.sh
build_seconds=$((SECONDS - started))
bash tools/setup-debian.sh xvfb xauth openbox x11-apps xdotool python3 locales

build=$source_dir/build-windows
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
work=$(mktemp -d)
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64 XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# Wine takes a program's language from the C library's locale, which a fresh system has for C
# alone: the languages the tests start the program in are made in a folder of the run's own.
export LOCPATH=$work/locales
mkdir -p "$LOCPATH"
for locale in fr_FR ru_RU ja_JP; do
    # Its status says 1 for mere warnings, when the locale is still made.
    localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8" || [[ -d $LOCPATH/$locale.UTF-8 ]]
done

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
cleanup() {
    timeout 30 wineserver -k 2>/dev/null || true
    kill $(jobs -p) 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
openbox >/dev/null 2>&1 &
window_manager=$!
# Every wait below is bounded: what does not come counts as a failure and the run goes on.
timeout 300 wineboot --init >/dev/null 2>&1 || true
timeout 120 wineserver -w || true

passed=0
failed=0
skipped=0
pass() { echo "PASS: $1"; passed=$((passed + 1)); }
fail() { echo "FAIL: $1"; failed=$((failed + 1)); }
check() { # check DESCRIPTION COMMAND...
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

echo "== The test suite under Wine"
suite_status=0
ctest --preset windows 2>&1 | tee "$work/ctest.log" || suite_status=$?
read -r suite_failed suite_total < <(sed -n \
    's/^[0-9]*% tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\)$/\1 \2/p' \
    "$work/ctest.log")
# CTest counts a skipped test among the passed ones and names it under "did not run".
suite_skipped=$(grep -c '^ *[0-9]* - .* (Skipped)' "$work/ctest.log" || true)
passed=$((passed + ${suite_total:-0} - ${suite_failed:-0} - suite_skipped))
failed=$((failed + ${suite_failed:-1}))
skipped=$((skipped + suite_skipped))

echo "== What a Windows screen reader is told, through UI Automation"
# Plays deals by keys while a UI Automation client listens, reading Wine's trace of the game.
# Debian 12's Wine has no UiaRaiseNotificationEvent at all: there the check cannot be made, and
# says so instead of passing.
uia_status=0
timeout 900 python3 tests/windows/hear_uia.py "$build/zorvane.exe" "$build/tests/uia_probe.exe" \
    "$work/uia-trace.log" || uia_status=$?
case $uia_status in
0) pass "every kind of change reaches UI Automation as a notification naming the waste card" ;;
77)
    if $allow_unchecked_uia; then
        echo "SKIPPED: this Wine cannot raise UI Automation notifications (Debian 13's can)"
        skipped=$((skipped + 1))
    else
        fail "NOT CHECKED: this Wine cannot raise UI Automation notifications (Debian 13's can)"
    fi
    ;;
*) fail "every kind of change reaches UI Automation as a notification naming the waste card" ;;
esac

echo "== The setup program, the installed game and the uninstaller"
# Windows paths of the player's folders, as Unix paths.
unix_path() { timeout 60 winepath -u "$(timeout 60 wine cmd /c echo "$1" 2>/dev/null | tr -d '\r')"; }
install_dir=$(unix_path '%LOCALAPPDATA%')/Programs/Zorvane
start_menu=$(unix_path '%APPDATA%')/Microsoft/Windows/Start\ Menu/Programs
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvane'
settings_key='HKCU\Software\Zorvane\PokerSetting'
registry_value() { # registry_value KEY NAME: the data, or nothing
    timeout 60 wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v name="$2" '$1 == name { print $3 }'
}

check "the setup program installs silently" timeout 300 wine "$build/Zorvane-$version-setup.exe" /S
timeout 120 wineserver -w || true
check "installed per user: the program and the manual" \
    test -f "$install_dir/zorvane.exe" -a -f "$install_dir/manual/index.html"
check "installed: the licences" test -f "$install_dir/LICENSE.txt" -a -f "$install_dir/THIRD-PARTY.txt"
check "a Start-menu shortcut" test -f "$start_menu/Zorvane.lnk"
check "an entry in Apps & features" \
    test "$(registry_value "$uninstall_key" QuietUninstallString)" != ""

# Gives a window the keyboard, as a click on it would.
activate() {
    timeout 10 xdotool windowactivate --sync "$1" 2>/dev/null ||
        timeout 10 xdotool windowfocus --sync "$1" 2>/dev/null || true
}
# Ends a process started here, forcibly when it does not end on its own.
end_process() {
    kill "$1" 2>/dev/null || true
    for _ in $(seq 20); do kill -0 "$1" 2>/dev/null || break; sleep 0.25; done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
# Starts the installed game and waits (bounded) for its window: sets $game to the game's
# process and $window to the window's id, or to nothing when no window came up.
start_game() {
    (cd "$install_dir" && exec wine zorvane.exe >/dev/null 2>&1) &
    game=$!
    window=
    for _ in $(seq 120); do
        window=$(xdotool search --onlyvisible --name "^Zorvane 1\.2\$" 2>/dev/null | head -n1)
        [[ -n $window ]] && return 0
        kill -0 "$game" 2>/dev/null || return 1
        sleep 0.5
    done
    return 1
}
# Closes the game as a player would and waits until its process has ended and Wine has let go
# of the prefix: a game started while the last one still shuts down races the ending
# wineserver and dies unseen. A game that does not end is killed and counted as a failure.
stop_game() {
    if [[ -n $window ]]; then
        activate "$window"
        xdotool key --clearmodifiers alt+F4 2>/dev/null || true
    fi
    for _ in $(seq 60); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.5
    done
    kill -0 "$game" 2>/dev/null && fail "the game ends on Alt+F4"
    end_process "$game"
}
# Whether the screen shows the back whole, within a few seconds.
shows_back() {
    for _ in $(seq 20); do
        xwd -root -silent >"$work/screen.xwd"
        python3 tests/support/find_back.py "$work/screen.xwd" "$build/sheets/backs.rgb32" "$1" &&
            return 0
        sleep 0.5
    done
    return 1
}

check "the installed game starts" start_game
check "the installed game shows the first back on a fresh system" shows_back 0
[[ -z $window ]] || activate "$window"
xdotool key --clearmodifiers alt+n || true
check "\"&New Back\" by its access key shows the next back" shows_back 1
check "the back is saved for the player" test "$(registry_value "$settings_key" Card_Back)" = 1
stop_game
check "the installed game starts again" start_game
check "the restarted game shows the saved back" shows_back 1
stop_game

timeout 300 wine "$install_dir/uninstall.exe" /S || true
for _ in $(seq 60); do [[ -e $install_dir ]] || break; sleep 0.5; done
timeout 120 wineserver -w || true
check "uninstalled: the program folder is gone" test ! -e "$install_dir"
check "uninstalled: the shortcut is gone" test ! -e "$start_menu/Zorvane.lnk"
check "uninstalled: the entry is gone" test "$(registry_value "$uninstall_key" DisplayName)" = ""
check "uninstalled: the player's card back stays" \
    test "$(registry_value "$settings_key" Card_Back)" = 1

echo "== Start-up under Wine: exec to the first paint of the board, median of 5 runs"
# ms from exec to the first "paint" line of the paint probe.
startup_ms() {
    local start log=$work/probe.log
    start=$(date +%s%N)
    ZORVANE_PAINT_PROBE=1 wine "$1" 2>"$log" >/dev/null &
    local pid=$!
    for _ in $(seq 600); do grep -q '^paint ' "$log" && break; sleep 0.05; done
    awk -v start="$start" '$1 == "paint" { printf "%d\n", ($2 - start) / 1e6; exit }' "$log"
    end_process "$pid"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
timeout 60 wineserver -p || true # stays up between the runs, as Windows does
startup_ms "$build/zorvane.exe" >/dev/null # warm the caches
for name in bare game; do : >"$work/$name.ms"; done
for _ in 1 2 3 4 5; do
    startup_ms "$build/bench/minimal_window.exe" >>"$work/bare.ms"
    startup_ms "$build/zorvane.exe" >>"$work/game.ms"
done
bare=$(median <"$work/bare.ms")
game=$(median <"$work/game.ms")
echo "bare Qt window: $bare ms, zorvane.exe: $game ms, ratio $(awk -v g="$game" -v b="$bare" \
    'BEGIN { printf "%.2f", g / b }')"
echo "sizes: zorvane.exe $(stat -c %s "$build/zorvane.exe") bytes," \
    "bare Qt window $(stat -c %s "$build/bench/minimal_window.exe") bytes," \
    "setup $(stat -c %s "$build/Zorvane-$version-setup.exe") bytes," \
    "zip $(stat -c %s "$build/Zorvane-$version-windows.zip") bytes"
echo "build: $build_seconds s; everything: $((SECONDS - started)) s"

echo "$passed passed, $failed failed, $skipped skipped"
[[ $suite_status -eq 0 && $failed -eq 0 ]]
