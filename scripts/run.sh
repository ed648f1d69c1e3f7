#!/usr/bin/env bash
# Builds and runs the sample host in this terminal (native build), or with --wine the Windows
# build under Wine on this display ($DISPLAY), in the directory it was started from.
set -euo pipefail
start_dir=$PWD
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if [ "${1:-}" = --wine ]; then
    cmake --preset windows >/dev/null
    cmake --build --preset windows -j "$(nproc 2>/dev/null || echo 2)" --target sample_host >/dev/null
    repo=$PWD
    cd "$start_dir"
    exec "$repo/scripts/wine/run-desktop.sh" "$repo/build/windows/sample_host.exe"
fi
cmake --preset native-release >/dev/null
cmake --build --preset native-release -j "$(nproc 2>/dev/null || echo 2)" --target sample_host >/dev/null
repo=$PWD
cd "$start_dir"
# The dialog's texts are Japanese: a plain ASCII locale (LANG unset) would show them as '?'.
if [ "$(locale charmap 2>/dev/null)" = ANSI_X3.4-1968 ]; then
    export LC_ALL=C.UTF-8
fi
exec "$repo/build/native-release/sample_host" "$@"
