#!/usr/bin/env bash
# The game's web page as a player opens it: the site served on 127.0.0.1 and Debian's Chromium
# showing it in a window of its own, with a fresh profile. Ends as Chromium ends; ended by a
# signal, it ends Chromium and the server first.
# Usage: ZORVANE_SITE=DIR page_in_chromium.sh   (ZORVANE_CHROMIUM: the browser to use)
set -uo pipefail
site=${ZORVANE_SITE:?the site to serve} chromium=${ZORVANE_CHROMIUM:-/usr/bin/chromium}
here=$(dirname "$0")

work=$(mktemp -d)
server=
browser=
# shellcheck disable=SC2317 # called on exit
finish() {
    local pid
    for pid in $browser $server; do
        kill "$pid" 2>/dev/null
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null
    done
    wait
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 143' TERM INT

python3 "$here/serve_site.py" "$site" "$work/port" &
server=$!
for _ in $(seq 100); do
    [[ -s $work/port ]] || ! kill -0 "$server" 2>/dev/null && break
    sleep 0.1
done
read -r port 2>/dev/null <"$work/port" || { echo "FAIL: the site could not be served" >&2; exit 1; }

# A first run shows nothing of its own, and the browser fetches nothing in the background. A root
# user has no sandbox.
options=(--user-data-dir="$work/profile" --no-first-run --no-default-browser-check
    --disable-background-networking --disable-component-update --disable-sync
    --password-store=basic "--window-position=0,0" "--window-size=800,600")
((EUID == 0)) && options+=(--no-sandbox)
# Waited for in the background, so that a signal is heard at once.
"$chromium" "${options[@]}" --app="http://127.0.0.1:$port/" &
browser=$!
wait "$browser"
status=$?
browser=
exit "$status"
