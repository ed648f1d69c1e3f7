#!/usr/bin/env bash
# Runs a Windows program of the build tree under Wine on the user's display ($DISPLAY), in the
# current directory, with a prefix of its own in the build tree (created on first use, Wine's
# own window management) and the ANSI code page 932.
#   scripts/wine/run-desktop.sh PROGRAM.exe [ARGS...]
set -euo pipefail
program=$(realpath "$1")
shift
. "$(dirname "$(realpath "$0")")/wine-env.sh"

[ -n "${DISPLAY:-}" ] || wine_fail "no display: DISPLAY is not set"
build_dir=$(wine_build_dir_of "$program")
wine_init "$build_dir" "$build_dir/wineprefix-desktop"
wine_prepare_prefix

status=0
wine_run 0 "$WINE_TMP/output" "$program" "$@" || status=$?
tr -d '\r' <"$WINE_TMP/output"
exit "$status"
