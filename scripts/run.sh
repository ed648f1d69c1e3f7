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
exec build/native-release/sample_host "$@"
