# Sourced by the screen-reader tests. start_xvfb FOLDER starts a private X server on a free
# display, which it writes its number to; what the server says is kept in FOLDER/xvfb.log, for
# when a client cannot reach it. Sets xvfb (its process id) and display; fails when no number
# comes within 10 s.
start_xvfb() {
    mkfifo "$1/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$1/display" >"$1/xvfb.log" 2>&1 &
    xvfb=$!
    read -r -t 10 display <"$1/display"
}
