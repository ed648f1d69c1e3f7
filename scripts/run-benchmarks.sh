#!/usr/bin/env bash
# Runs the capture benchmark (native release build) and prints ns per pass and the ratio of
# each capture pass to its baseline. Goal: at most 2 x the baseline.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/native-release}
if [ ! -x "$build/benchmarks/capture_benchmark" ]; then
    cmake --preset native-release >/dev/null
    cmake --build --preset native-release -j "$(nproc 2>/dev/null || echo 2)" --target capture_benchmark
fi
json=$(mktemp)
trap 'rm -f "$json"' EXIT
"$build/benchmarks/capture_benchmark" --benchmark_min_time=0.2 --benchmark_format=json >"$json"
python3 - "$json" <<'PY'
import json, sys
runs = {b["name"]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]}
for case in ("NothingNew", "NewKey"):
    capture, baseline = runs["BM_CapturePass_" + case], runs["BM_Baseline_" + case]
    ratio = capture / baseline
    verdict = "within goal" if ratio <= 2.0 else "ABOVE GOAL (2x)"
    print(f"{case:10s}: pass {capture:8.1f} ns, baseline {baseline:8.1f} ns, ratio {ratio:.2f} ({verdict})")
PY
