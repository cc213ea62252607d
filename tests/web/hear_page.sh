#!/usr/bin/env bash
# What a blind player hears of the game's web page: Debian's Chromium shows it in a window on a
# private X server with a window manager, a session bus and the accessibility bus, Debian's Orca
# runs there, and a client plays by real key presses and checks what Orca spoke (the desktop
# screen-reader test's session, tests/a11y/session.sh, with the page in place of the game).
# Prints "PASS case" or "FAIL case: why" for each case, then "N passed, N failed, N skipped";
# exits non-zero when a case failed.
#
#   bash tests/web/hear_page.sh SITE_DIR
set -euo pipefail
here=$(dirname "$0")
site=$(realpath "${1:?the site to serve}")

passed=0 failed=0
# A failure of the session itself, before or after the client's cases.
fail() {
    echo "FAIL $1"
    failed=$((failed + 1))
}
summary() {
    echo "$passed passed, $failed failed, 0 skipped"
    ((failed == 0))
}

tools=(Xvfb openbox dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher orca script unshare
       pgrep python3 "${ZORVANE_CHROMIUM:-/usr/bin/chromium}")
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null ||
        fail "the session: $tool is missing (tools/test-web.sh installs it)"
done
python3 -c 'import pyatspi' 2>/dev/null ||
    fail "the session: pyatspi is missing (tools/test-web.sh installs python3-pyatspi)"
[[ -f $site/zorvane.wasm ]] || fail "the session: no page in $site"
((failed == 0)) || { summary; exit 1; }

work=$(mktemp -d)
xvfb=
session=
cleanup() {
    # Interrupted, the session is ended as a whole: it ends what it started.
    [[ -n $session ]] && kill -- -"$session" 2>/dev/null
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

source "$here/../a11y/xvfb.sh"
if ! start_xvfb "$work"; then
    fail "the session: Xvfb did not start: $(cat "$work/xvfb.log")"
    summary
    exit 1
fi

# Nothing of the player's own: a fresh home, runtime folder and settings, English words. The
# session runs in a session of processes of its own, so that what it starts can be waited for.
home=$work/session
speech_log=$home/speech.log
mkdir -p "$home" && mkdir -m 700 "$home/runtime" "$home/config"
: >"$work/client.out"
env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS -u LANGUAGE -u WAYLAND_DISPLAY \
    DISPLAY=":$display" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" \
    XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" HOME="$home" LC_ALL=C.UTF-8 \
    LANG=C.UTF-8 SHELL=/bin/bash ZORVANE_SITE="$site" PYTHONDONTWRITEBYTECODE=1 PYTHONUNBUFFERED=1 \
    setsid dbus-run-session -- bash "$here/../a11y/session.sh" "$here/page_in_chromium.sh" \
    python3 "$here/hear_page.py" "$speech_log" >"$work/client.out" 2>"$work/session.err" &
session=$!

# The client's cases as they come, and what it heard; the session's own failures after it.
# Everything else the session says is kept for when something fails.
shopt -s lastpipe
tail -n +1 -f --pid="$session" "$work/client.out" | while IFS= read -r line; do
    case $line in
        "PASS "*) passed=$((passed + 1)); echo "$line" ;;
        "FAIL "*) failed=$((failed + 1)); echo "$line" ;;
        "heard: "* | " "*) echo "   $line" ;;
        *) echo "$line" >>"$work/session.out" ;; # the window manager's, the buses' words
    esac
done
status=0
wait "$session" || status=$?
ended=$session session=
while IFS= read -r line; do
    fail "the session: $line"
done < <(grep -a '^FAIL' "$work/session.err" | sed 's/^FAIL:* *//')

# What the buses started ends a moment after them.
for _ in $(seq 100); do
    pgrep -s "$ended" >/dev/null || break
    sleep 0.1
done
mapfile -t left < <(pgrep -s "$ended")
if ((${#left[@]} > 0)); then
    fail "the session: still running after it: $(ps -o pid=,args= -p "${left[*]}" | head -n 5)"
    kill "${left[@]}" 2>/dev/null || true
fi
((status == 0)) || ((failed > 0)) || fail "the session ended with $status"
# What was said is shown even where nothing was (a grep finding nothing ends no run here).
if ((failed > 0)); then
    echo "   What Orca spoke last:"
    { grep -a 'SPEECH OUTPUT' "$speech_log" 2>/dev/null || true; } | tail -n 30 | sed 's/^/   | /'
    echo "   The end of its log:"
    { tail -n 30 "$speech_log" 2>/dev/null || true; } | tr -d '\r' | sed 's/^/   | /'
    echo "   What the session wrote last:"
    { cat "$work/session.out" "$work/session.err" 2>/dev/null || true; } | tail -n 20 |
        sed 's/^/   | /'
fi
summary
