#!/usr/bin/env bash
# Installs what is missing, builds the native build and the 32-bit and 64-bit Windows builds,
# and runs every test: the benchmarks, the native suite (ASan + UBSan) and, for both Windows
# architectures, the Windows programs under Wine. Builds and test runs show their progress on
# one line and their whole output only when they fail; a summary ends the run, one line per
# stage. Stages after a failed one still run, except the tests of a build that failed.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

scripts/install-deps.sh
. scripts/progress.sh
. scripts/generator.sh

logs=build/test-logs
mkdir -p "$logs"
summary=()
failed=0
declare -A built

# stage NAME LOG SUCCESS -- COMMAND...: runs one stage quietly and notes its outcome (SUCCESS, or
# for a test run its count of passed tests from ctest's last words) and its time.
stage() {
    local name=$1 log=$logs/$2.log success=$3 start status=0 outcome
    shift 4
    echo "== $name"
    start=$SECONDS
    quietly "$log" -- "$@" || status=$?
    outcome=$(sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\)$/\1 \2/p' "$log" | tail -n 1)
    if [ -n "$outcome" ]; then
        set -- $outcome
        outcome="$(($2 - $1)) of $2 tests passed"
    elif [ "$status" -eq 0 ]; then
        outcome=$success
    else
        outcome="FAILED (exit code $status)"
    fi
    [ "$status" -eq 0 ] || { failed=1; [[ $outcome == *FAILED* ]] || outcome+=", FAILED"; }
    summary+=("$(printf '%-50s %-34s %5d s' "$name" "$outcome" "$((SECONDS - start))")")
    return "$status"
}

configure_and_build() { # PRESET [ARGS...]: the configure step quiet, then the build
    local preset=$1
    shift
    remove_build_dir_of_other_generator "build/$preset"
    cmake --preset "$preset" "$@" >/dev/null && cmake --build --preset "$preset" -j "$jobs"
}

build_without_gtest() {
    remove_build_dir_of_other_generator build/native-without-gtest
    cmake --preset native-debug -B build/native-without-gtest -DKEYCONFIG_TESTS=OFF \
        -DKEYCONFIG_BENCHMARKS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON --no-warn-unused-cli \
        >/dev/null && cmake --build build/native-without-gtest -j "$jobs"
}

benchmarks() {
    remove_build_dir_of_other_generator build/native-release
    cmake --preset native-release >/dev/null &&
        cmake --build --preset native-release -j "$jobs" --target native_benchmarks &&
        scripts/run-benchmarks.sh
}

build_stage() { # NAME PRESET
    if stage "$1" "build-$2" built -- configure_and_build "$2"; then built[$2]=yes; fi
}

test_stage() { # NAME PRESET
    if [ -n "${built[$2]:-}" ]; then
        stage "$1" "test-$2" "" -- ctest --preset "$2" -j "$jobs" || true
    else
        summary+=("$(printf '%-50s %-34s' "$1" "not run: the build failed")")
        failed=1
    fi
}

build_stage "native build (debug, ASan + UBSan)" native-debug
stage "native program without tests, without GoogleTest" build-native-without-gtest built -- \
    build_without_gtest || true
build_stage "Windows build, x86 (mingw-w64)" windows-x86
build_stage "Windows build, x64 (mingw-w64)" windows-x64

# The benchmarks report, never fail; their tables are in the log and printed at the end.
stage "benchmarks (native release, Windows under Wine)" benchmarks reported -- benchmarks || true

test_stage "native tests" native-debug
test_stage "Windows tests under Wine, x86" windows-x86
test_stage "Windows tests under Wine, x64" windows-x64

echo "== benchmark results"
sed -n '/^== /,$p' "$logs/benchmarks.log"
echo "== summary (logs in $logs/)"
printf '%s\n' "${summary[@]}"
exit "$failed"
