#!/usr/bin/env bash
# Starts the real game as a desktop would, on a private X server with a window manager, a
# session bus and the accessibility bus, and lets a screen-reader client check what it is told
# and that the keys play on the board after a mouse click on a button. With --orca, Debian's
# screen reader runs too and the client checks what it speaks. With --locale, the game speaks
# that locale's language and the client checks each move's sentence in it.
# Usage: tst_a11y.sh GAME PYTHON [--orca | --locale LOCALE]
set -euo pipefail
game=$1 python=$2 with_orca=${3-}
here=$(dirname "$0")
locale=C.UTF-8

fail() { echo "FAIL: $*" >&2; exit 1; }
tools=(Xvfb openbox dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher)
client=$here/check_board.py
if [[ $with_orca == --orca ]]; then
    tools+=(orca)
    client=$here/hear_board.py
elif [[ $with_orca == --locale ]]; then
    locale=$4
    client=$here/check_sentences.py
    # A deal whose first move is known: column 1's top card fits the waste.
    export ZORVANE_TEST_SEED=17659
fi
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (tools/test.sh installs it)"
done

work=$(mktemp -d)
xvfb=
cleanup() {
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

source "$here/xvfb.sh"
start_xvfb "$work" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"

# Nothing of the player's own: a fresh runtime folder and settings. The session runs in a
# session of processes of its own, so that what the buses start for it can be waited for.
run_session() {
    local home=$work/session
    mkdir -p "$home" && mkdir -m 700 "$home/runtime" "$home/config"
    # The game and Orca speak English here unless asked otherwise: the client reads their words.
    local speech_log=
    [[ $with_orca == --orca ]] && speech_log=$home/speech.log
    env -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS -u LANGUAGE \
        DISPLAY=":$display" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" \
        XDG_DATA_HOME="$home/data" HOME="$home" LC_ALL="$locale" \
        setsid dbus-run-session -- bash "$here/session.sh" "$game" "$python" "$client" $speech_log &
    local session=$!
    local status=0
    wait "$session" || status=$?
    # The accessibility registry, started by its bus, ends a moment after the bus.
    for _ in $(seq 50); do
        pgrep -s "$session" >/dev/null || break
        sleep 0.1
    done
    local left
    left=$(pgrep -s "$session" || true)
    [[ -z $left ]] || {
        echo "FAIL: still running after the session: $left" >&2
        kill $left
        return 1
    }
    return "$status"
}

status=0
run_session || status=$?
if ((status != 0)); then
    kill -0 "$xvfb" 2>/dev/null || echo "FAIL: the X server on :$display had ended" >&2
    echo "The X server on :$display said:" >&2
    cat "$work/xvfb.log" >&2
fi
exit "$status"
