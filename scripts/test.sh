#!/usr/bin/env bash
# Installs what is missing, builds the native and the Windows build, and runs every test:
# the benchmarks, the native suite (ASan + UBSan) and the Windows programs under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

scripts/install-deps.sh

echo "== native build (debug, ASan + UBSan)"
cmake --preset native-debug >/dev/null
cmake --build --preset native-debug -j "$jobs"

echo "== native program without tests, on a machine without GoogleTest"
cmake --preset native-debug -B build/native-without-gtest -DKEYCONFIG_TESTS=OFF \
    -DKEYCONFIG_BENCHMARKS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON --no-warn-unused-cli >/dev/null
cmake --build build/native-without-gtest -j "$jobs"

echo "== Windows build (mingw-w64)"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"

echo "== benchmarks (native release, and the Windows build under Wine; they report, never fail)"
cmake --preset native-release >/dev/null
cmake --build --preset native-release -j "$jobs" --target native_benchmarks
scripts/run-benchmarks.sh

echo "== native tests"
ctest --preset native-debug -j "$jobs"

echo "== Windows tests under Wine"
ctest --preset windows
