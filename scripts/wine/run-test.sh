#!/usr/bin/env bash
# Runs one Windows test program under Wine, in a prefix inside the build tree.
set -euo pipefail
program=$1
shift
build_dir=$(cd "$(dirname "$program")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$build_dir/wineprefix}
export WINEDEBUG=-all
export LC_ALL=ja_JP.UTF-8
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    WINEDLLOVERRIDES="mscoree,mshtml=" timeout 300 wineboot -i >/dev/null 2>&1 || true
    timeout 60 wineserver -w || true
fi
log=$(mktemp)
status=0
# Output goes to a file: programs that wine starts keep a pipe open after the test ends.
timeout 300 wine "$program" "$@" >"$log" 2>&1 || status=$?
tr -d '\r' <"$log"
rm -f "$log"
exit "$status"
