#!/usr/bin/env bash
# Runs one Qt Test program (with the emulator it needs, if any) and shows its results. Qt Test
# ends a run whose cases passed or were skipped with 0; here a run that skipped any case and
# failed none ends with 77, which CTest shows and counts as skipped. The results are written to
# a file and shown from there: under Wine a program's standard output reaches no pipe.
# Usage: qt_test.sh PROGRAM [ARGUMENTS...]
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" -o "$log,txt"
status=$?
cat "$log"
grep -q '^Totals: ' "$log" || echo "-- the program ended (status $status) before it wrote its totals"
if ((status == 0)) && grep -q '^SKIP   : ' "$log"; then
    echo "-- skipped: $(grep -c '^SKIP   : ' "$log") case(s)"
    exit 77
fi
exit "$status"
