#!/usr/bin/env bash
# Runs the benchmarks of both builds and prints one table: the capture pass in four cases
# against the reads it contains (P, L, R in ns per pass, P/L, ns per device read; natively also
# G, a game's own capture poll, and G/L), a game's
# per-frame update in two cases against its reads (U, R in ns per frame, U/R), the opening of
# the dialog, peak memory, and the goals. Writes the figures as JSON in the build
# tree (build/benchmarks/results.json, and a copy named after the commit) so that two
# commits can be compared:
#   scripts/run-benchmarks.sh                   build what is missing, run, print, write
#   scripts/run-benchmarks.sh --native-only     the same without the Windows build
#   scripts/run-benchmarks.sh --compare A.json B.json    print two results side by side
# Benchmarks report; a goal that is missed never makes this script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/generator.sh

print_results() {
    python3 - "$@" <<'PY'
import json, sys

GOALS = {"xinput_none": 1.05, "xinput_four": 1.1, "P_per_L": 1.2, "G_per_L": 1.2, "U_per_R": 1.1, "read_ns": 100.0, "peak_MB": 16.0, "open_ms": 2.0}
results = [json.load(open(path)) for path in sys.argv[1:]]

def fmt(value, digits=0):
    return "-" if value is None else f"{value:.{digits}f}"

def row(label, cells):
    print(f"{label:30s}" + "".join(f"{c:>9s}" for c in cells))

for result in results:
    print(f"== {result.get('commit', '?')} ({result.get('date', '?')})")
    for build in ("native", "windows"):
        figures = result.get(build)
        if figures is None:
            print(f"-- {build}: not run")
            continue
        print(f"-- {build} build, {figures['pads']} pads tracked")
        row("capture case", ["P ns", "L ns", "R ns", "P/L", "ns/read"] +
            (["G ns", "G/L"] if build == "native" else []))
        for case in figures["capture"]:
            if case.get("P_ns") is None:
                row(case["case"], ["not run"])
                continue
            ratio = case["P_ns"] / case["L_ns"] if case["L_ns"] else None
            read = case["R_ns"] / case["reads"]
            cells = [fmt(case["P_ns"]), fmt(case["L_ns"]), fmt(case["R_ns"]), fmt(ratio, 2),
                     fmt(read, 1)]
            if case.get("G_ns") is not None:
                cells += [fmt(case["G_ns"]), fmt(case["G_ns"] / case["L_ns"], 2)]
            row(case["case"], cells)
        row("frame case", ["U ns", "R ns", "U/R", "reads"])
        for case in figures.get("frame", []):
            if case.get("U_ns") is None:
                row(case["case"], ["not run"])
                continue
            ratio = case["U_ns"] / case["R_ns"] if case["R_ns"] else None
            row(case["case"], [fmt(case["U_ns"]), fmt(case["R_ns"]), fmt(ratio, 2),
                               str(case["reads"])])
        if figures.get("xinput"):
            row("XInput reader, frame reads", ["off ns", "on ns", "on/off", "XInput"])
            for case in figures["xinput"]:
                if case.get("on_ns") is None:
                    row(case["case"], ["not run"])
                    continue
                ratio = case["on_ns"] / case["off_ns"] if case["off_ns"] else None
                row(case["case"], [fmt(case["off_ns"]), fmt(case["on_ns"]), fmt(ratio, 3),
                                   str(case["xinput_pads"])])
        opening = figures["open_ms"]
        row("opening the dialog (ms)", [])
        for name, ms in opening.items():
            row("  " + name, [fmt(ms, 3)])
        row("peak memory (MB)", [fmt(figures["peak_MB"], 1)])

    native = result.get("native")
    if native:
        ratios = [c["P_ns"] / c["L_ns"] for c in native["capture"]]
        game_ratios = [c["G_ns"] / c["L_ns"] for c in native["capture"] if "G_ns" in c]
        reads = [c["R_ns"] / c["reads"] for c in native["capture"]]
        frames = [c["U_ns"] / c["R_ns"] for c in native.get("frame", [])
                  if c.get("R_ns") and c["reads"] > 1]  # the goal is for the case with pads
        checks = [
            (f"P/L at most {GOALS['P_per_L']} in every case", max(ratios), GOALS["P_per_L"]),
            (f"G/L at most {GOALS['G_per_L']} in every case", max(game_ratios, default=0.0),
             GOALS["G_per_L"]),
            (f"U/R at most {GOALS['U_per_R']} with 16 pads", max(frames, default=0.0),
             GOALS["U_per_R"]),
            (f"a device read at most {GOALS['read_ns']:.0f} ns", max(reads), GOALS["read_ns"]),
            (f"peak memory at most {GOALS['peak_MB']:.0f} MB", native["peak_MB"],
             GOALS["peak_MB"]),
            (f"opening at most {GOALS['open_ms']:.0f} ms", max(native["open_ms"].values()),
             GOALS["open_ms"]),
        ]
        for case in native.get("xinput", []):
            goal = GOALS["xinput_four"] if case["xinput_pads"] else GOALS["xinput_none"]
            checks.append((f"XInput reader, {case['case']}: at most {goal}",
                           case["on_ns"] / case["off_ns"], goal))
        print("-- native goals")
        for text, value, goal in checks:
            verdict = "met" if value <= goal else "MISSED"
            print(f"  {text:40s} {value:9.2f}  {verdict}")
    print()

if len(results) == 2 and results[0].get("native") and results[1].get("native"):
    print("== native P/L, then against now")
    for a, b in zip(results[0]["native"]["capture"], results[1]["native"]["capture"]):
        ra, rb = a["P_ns"] / a["L_ns"], b["P_ns"] / b["L_ns"]
        print(f"  {a['case']:30s} {ra:6.2f} -> {rb:6.2f} ({(rb / ra - 1) * 100:+.0f} %)")
PY
}

if [ "${1:-}" = "--compare" ]; then
    print_results "$2" "$3"
    exit 0
fi
with_windows=1
[ "${1:-}" = "--native-only" ] && with_windows=0

native=build/native-release
if [ ! -x "$native/benchmarks/native_benchmarks" ]; then
    remove_build_dir_of_other_generator "$native"
    cmake --preset native-release >/dev/null
    cmake --build --preset native-release -j "$(nproc 2>/dev/null || echo 2)" --target native_benchmarks
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each capture case runs three times (a busy host slows some runs, and the store's window work
# more than the reads); the table shows the run whose reads were fastest, the least disturbed.
"$native/benchmarks/native_benchmarks" --benchmark_format=json --benchmark_repetitions=3 \
    --benchmark_enable_random_interleaving=true >"$work/native.json" 2>"$work/native.err" ||
    { cat "$work/native.err" >&2; exit 1; }

if [ "$with_windows" = 1 ]; then
    windows=build/windows-x64 # the 64-bit build, as measured before there were two
    if [ ! -f "$windows/benchmarks/windows_benchmarks.exe" ]; then
        remove_build_dir_of_other_generator "$windows"
        cmake --preset windows-x64 >/dev/null
        cmake --build --preset windows-x64 -j "$(nproc 2>/dev/null || echo 2)" --target windows_benchmarks
    fi
    # The pad cases measure 16 virtual pads (tests/wine/pads.sh); without them (no SDL 2, no
    # host compiler) they show "not run", as before.
    cmake --build --preset windows-x64 -j "$(nproc 2>/dev/null || echo 2)" \
        --target virtual_pads window_probe pad_probe >"$work/pads-build.log" 2>&1 || true
    if [ -f "$windows/tests/wine/virtual_pads.so" ]; then
        root=$PWD
        (cd "$work" && "$root/tests/wine/with_pads.sh" 16 "$root/$windows/benchmarks/windows_benchmarks.exe") \
            >"$work/windows.out" 2>&1 || { cat "$work/windows.out" >&2; exit 1; }
    else
        echo "run-benchmarks.sh: no virtual pads ($(tail -n 1 "$work/pads-build.log")): the Windows pad cases are not run" >&2
        scripts/wine/run-test.sh "$windows/benchmarks/windows_benchmarks.exe" >"$work/windows.out" 2>&1 ||
            { cat "$work/windows.out" >&2; exit 1; }
    fi
    grep '^{"build": "windows"' "$work/windows.out" >"$work/windows.json"
fi

mkdir -p build/benchmarks
commit=$(git rev-parse --short HEAD 2>/dev/null || echo unknown)
git diff --quiet HEAD 2>/dev/null || commit="$commit+changes"
python3 - "$work" "$commit" build/benchmarks/results.json <<'PY'
import datetime, json, os, sys
work, commit, out = sys.argv[1:4]

CASES = {"NothingNew": "nothing new", "NewKey": "a new key",
         "NewButtonOnLastPad": "a new button on the last pad",
         "EveryPadMoving": "every pad moving"}
OPENINGS = {"NoConfigFile": "no config.sav", "WithConfigFile": "with config.sav"}
XINPUT = {"NoXInputPad": "no XInput pad (4 pads)",
          "FourXInputPads": "4 XInput pads, 4 DirectInput"}
FRAMES = {"KeyboardPlayers": "five players on the keyboard",
          "PadPlayers": "five players on 16 pads"}

runs = [run for run in json.load(open(os.path.join(work, "native.json")))["benchmarks"]
        if run.get("run_type", "iteration") == "iteration"]
native = {"build": "native", "pads": 16, "capture": [], "frame": [], "xinput": [], "open_ms": {},
          "peak_MB": 0.0}
repetitions = {}
for run in runs:
    family, _, case = run["name"].split("/")[0].partition("_")[2].partition("_")
    if family == "Capture":
        repetitions.setdefault(case, []).append(
            {"case": CASES[case], "P_ns": run["P_ns"], "L_ns": run["L_ns"], "R_ns": run["R_ns"],
             "G_ns": run["G_ns"], "reads": 17})
    elif family == "Frame":
        repetitions.setdefault(case, []).append(
            {"case": FRAMES[case], "U_ns": run["U_ns"], "R_ns": run["R_ns"],
             "reads": int(run["reads"])})
    elif family == "XInputReader":
        repetitions.setdefault(case, []).append(
            {"case": XINPUT[case], "off_ns": run["off_ns"], "on_ns": run["on_ns"],
             "R_ns": run["off_ns"], "xinput_pads": int(run["xinput_pads"])})
    elif family == "OpenDialog":
        repetitions.setdefault(case, []).append(run["open_ms"])
    native["peak_MB"] = max(native["peak_MB"], run.get("peak_MB", 0.0))
for case, name in OPENINGS.items():
    if case in repetitions:
        native["open_ms"][name] = min(repetitions[case])

def least_disturbed(runs, keys):
    """The run whose reads were fastest, with every run's figures."""
    chosen = dict(min(runs, key=lambda figures: figures["R_ns"]))
    chosen["repetitions"] = [{k: r[k] for k in keys} for r in runs]
    return chosen

for case in CASES:
    if case in repetitions:
        native["capture"].append(
            least_disturbed(repetitions[case], ("P_ns", "L_ns", "R_ns", "G_ns")))
for case in FRAMES:
    if case in repetitions:
        native["frame"].append(least_disturbed(repetitions[case], ("U_ns", "R_ns")))
for case in XINPUT:
    if case in repetitions:
        native["xinput"].append(least_disturbed(repetitions[case], ("off_ns", "on_ns")))

result = {"commit": commit, "date": datetime.datetime.utcnow().strftime("%Y-%m-%d %H:%M UTC"),
          "native": native}
windows = os.path.join(work, "windows.json")
if os.path.exists(windows) and os.path.getsize(windows):
    result["windows"] = json.loads(open(windows).read())
for path in (out, os.path.join(os.path.dirname(out), f"results-{commit}.json")):
    with open(path, "w") as f:
        json.dump(result, f, indent=1)
PY
print_results build/benchmarks/results.json
echo "figures written to build/benchmarks/results.json and results-$commit.json"
