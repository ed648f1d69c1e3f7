#!/usr/bin/env bash
# Installs what is missing, builds the native build and the 32-bit and 64-bit Windows builds,
# and runs every test: the benchmarks, the native suite (ASan + UBSan) and, for both Windows
# architectures, the Windows programs under Wine.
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

for arch in x86 x64; do
    echo "== Windows build, $arch (mingw-w64)"
    cmake --preset windows-$arch >/dev/null
    cmake --build --preset windows-$arch -j "$jobs"
done

echo "== benchmarks (native release, and the Windows build under Wine; they report, never fail)"
cmake --preset native-release >/dev/null
cmake --build --preset native-release -j "$jobs" --target native_benchmarks
scripts/run-benchmarks.sh

echo "== native tests"
ctest --preset native-debug -j "$jobs"

for arch in x86 x64; do
    echo "== Windows tests under Wine, $arch"
    ctest --preset windows-$arch -j "$jobs"
done
