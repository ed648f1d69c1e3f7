#!/usr/bin/env bash
# Runs one Windows test program under Wine: the build tree's prefix, an Xvfb display of its own
# (dialogs with timers run there), bounded time, and the program's exit code as ours.
#   scripts/wine/run-test.sh PROGRAM.exe [ARGS...]      (WINE_TEST_TIMEOUT: seconds, default 240)
set -euo pipefail
program=$(realpath "$1")
shift
. "$(dirname "$(realpath "$0")")/wine-env.sh"

wine_init "$(wine_build_dir_of "$program")"
wine_start_display
wine_prepare_prefix N

status=0
wine_run "${WINE_TEST_TIMEOUT:-240}" "$WINE_TMP/output" "$program" "$@" || status=$?
tr -d '\r' <"$WINE_TMP/output"
[ "$status" -ne 124 ] || echo "run-test.sh: $(basename "$program") ran out of time" >&2
exit "$status"
