#!/usr/bin/env bash
# Runs one Qt Test program (with the emulator it needs, if any) and passes its output on. Qt
# Test ends a run whose cases passed or were skipped with 0; here a run that skipped any case
# and failed none ends with 77, which CTest shows and counts as skipped.
# Usage: qt_test.sh PROGRAM [ARGUMENTS...]
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if ((status == 0)) && grep -q '^SKIP   : ' "$log"; then
    echo "-- skipped: $(grep -c '^SKIP   : ' "$log") case(s)"
    exit 77
fi
exit "$status"
