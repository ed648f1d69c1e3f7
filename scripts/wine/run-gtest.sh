#!/usr/bin/env bash
# Runs a GoogleTest program of the Windows build once under Wine and keeps its report, from
# which the suite's entry of each case reads that case's result (scripts/wine/gtest-case.py).
#   scripts/wine/run-gtest.sh PROGRAM.exe REPORT.xml PATTERN...
# PATTERN: the filter of each case's entry. Succeeds when the program ran to its end, wrote
# the report and every case in it has an entry, whatever the cases found.
set -euo pipefail
program=$1
report=$2
shift 2
scripts=$(dirname "$(realpath "$0")")
rm -f "$report"
status=0
# WINE_GTEST_PADS=1: in the virtual pads' harness, which the program's pad cases command.
runner=("$scripts/run-test.sh")
if [ "${WINE_GTEST_PADS:-0}" = 1 ]; then
    runner=("$scripts/../../tests/wine/with_pads.sh" 0)
fi
(cd "$(dirname "$report")" &&
    "${runner[@]}" "$program" "--gtest_output=xml:$(basename "$report")") || status=$?
if [ ! -f "$report" ] || [ "$status" -gt 1 ]; then
    echo "run-gtest.sh: $(basename "$program") ended (status $status) without its report" >&2
    [ "$status" -ne 0 ] || status=1
    exit "$status"
fi
"$scripts/gtest-case.py" --named "$report" "$@"
[ "$status" -eq 0 ] || echo "run-gtest.sh: some cases failed; ctest names them"
