#!/usr/bin/env bash
# Builds and runs the sample host in this terminal (native build).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset native-release >/dev/null
cmake --build --preset native-release -j "$(nproc 2>/dev/null || echo 2)" --target sample_host >/dev/null
exec build/native-release/sample_host "$@"
