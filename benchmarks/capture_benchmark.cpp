// The capture pass with 16 tracked pads against the reads it contains (capture_work.h), in
// four cases: nothing new; a new key; a new button on the last pad; every pad moving each
// pass. A game's own capture (CKeyCapture::Poll, G) is timed beside them in the same turns:
// G / L is its cost over the least a poll can do. Recording is off, as in a program nobody
// tests.
//
// Each case runs inside a real key-configuration dialog (its WM_INITDIALOG), so the focus
// and control look-ups of a pass are the real ones. One benchmark iteration is a round: a
// batch of 8 passes of each kind, the order turning from round to round, each batch timed on
// its own with the focus put back in the Up box before it (8 stores take it to OK). The
// counters are the medians over the rounds, in ns per pass: P, L, R, P/L, the stand-in's
// cost per device read (R / 17), G and G/L, and the process's peak memory in MB.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "app/app_state.h"
#include "benchmarks/capture_work.h"
#include "benchmarks/median.h"
#include "benchmarks/peak_memory.h"
#include "keyconfig/key_capture.h"
#include "platform/common/platform_reset.h"
#include "platform/dinput/dinput_driver.h"
#include "platform/platform.h"
#include "res/resource.h"

namespace {

namespace driver = platform::driver;
using namespace capture_work;

enum class Case { NothingNew, NewKey, NewButtonOnLastPad, EveryPadMoving };

constexpr int BATCH = 8;
constexpr int GAME_POLL = WORK_COUNT; // the kind timed after the three of capture_work.h
constexpr int KIND_COUNT = WORK_COUNT + 1;
constexpr int WARM_UP_ROUNDS = 8000; // not counted: caches, branch history, clock speed

struct Run {
    benchmark::State* pState;
    Case which;
    CInput* pInput;
    CConfig* pConfig;
    CKeyCapture* pCapture;
};
Run* pRun = nullptr;

// What changes on the devices before pass number `pass`: each case alternates between two
// states, so every pass sees its input newly pressed.
void Stimulate(Case which, long pass) {
    const bool even = (pass & 1) == 0;
    switch (which) {
    case Case::NothingNew:
        break;
    case Case::NewKey:
        driver::SetKeyboardKey(DIK_A, even);
        driver::SetKeyboardKey(DIK_B, !even);
        break;
    case Case::NewButtonOnLastPad:
        driver::SetPadButton(MAX_TRACKED_PADS - 1, 2, even);
        driver::SetPadButton(MAX_TRACKED_PADS - 1, 3, !even);
        break;
    case Case::EveryPadMoving: {
        const LONG x = even ? driver::kPadAxisRawMin : driver::kPadAxisRawMax;
        for (int pad = 0; pad < MAX_TRACKED_PADS; ++pad)
            driver::SetPadAxes(pad, x, driver::kPadAxisRawCentre);
        break;
    }
    }
}

void Measure(HWND hDlg) {
    Run& run = *pRun;
    HWND hUp = GetDlgItem(hDlg, IDC_ASSIGN_UP);
    Snapshots previous = {};
    std::vector<double> nsPerPass[KIND_COUNT];
    for (std::vector<double>& values : nsPerPass)
        values.reserve(size_t(run.pState->max_iterations));
    long pass = 0;
    int round = 0;
    int sink = 0;
    for (auto _ : *run.pState) {
        for (int i = 0; i < KIND_COUNT; ++i) {
            int work = (round + i) % KIND_COUNT;
            SetFocus(hUp);
            auto start = std::chrono::steady_clock::now();
            for (int n = 0; n < BATCH; ++n) {
                Stimulate(run.which, pass++);
                if (work == GAME_POLL) {
                    // Re-armed without a read, so that every poll waits as a game's does.
                    run.pCapture->bWaiting = true;
                    sink += int(run.pCapture->Poll(run.pInput));
                } else {
                    sink += RunOne(Work(work), *run.pInput, *run.pConfig, previous);
                }
            }
            auto end = std::chrono::steady_clock::now();
            if (round >= WARM_UP_ROUNDS)
                nsPerPass[work].push_back(
                    std::chrono::duration<double, std::nano>(end - start).count() / BATCH);
        }
        ++round;
    }
    benchmark::DoNotOptimize(sink);
    const double p = Median(nsPerPass[PASS]);
    const double l = Median(nsPerPass[LEAST]);
    const double r = Median(nsPerPass[READS]);
    const double g = Median(nsPerPass[GAME_POLL]);
    run.pState->counters["P_ns"] = p;
    run.pState->counters["L_ns"] = l;
    run.pState->counters["R_ns"] = r;
    run.pState->counters["P_per_L"] = l > 0 ? p / l : 0;
    run.pState->counters["read_ns"] = r / READS_PER_PASS;
    run.pState->counters["G_ns"] = g;
    run.pState->counters["G_per_L"] = l > 0 ? g / l : 0;
    run.pState->counters["peak_MB"] = PeakMegabytes();
}

INT_PTR CALLBACK BenchmarkDialog(HWND hDlg, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG)
        return FALSE;
    pRun->pConfig->InitDialog(hDlg);
    pRun->pConfig->RefreshLabels(0);
    Measure(hDlg);
    EndDialog(hDlg, 1);
    return TRUE;
}

void RunCase(benchmark::State& state, Case which) {
    driver::ResetPlatform();
    AppState.hInstance = GetModuleHandleA(nullptr);
    for (int i = 0; i < MAX_TRACKED_PADS; ++i)
        driver::AddPad();
    CInput input;
    input.Create(nullptr);
    CConfig config(&input);
    config.SetDefaults();
    CKeyCapture capture;
    capture.Start(&input, 0, 0);
    Run run{&state, which, &input, &config, &capture};
    pRun = &run;
    pCConfig = &config;
    DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_KEYCONFIG), nullptr, BenchmarkDialog, 0);
    pCConfig = nullptr;
    pRun = nullptr;
}

constexpr int ROUNDS = WARM_UP_ROUNDS + 20000;

void BM_Capture_NothingNew(benchmark::State& state) {
    RunCase(state, Case::NothingNew);
}
void BM_Capture_NewKey(benchmark::State& state) {
    RunCase(state, Case::NewKey);
}
void BM_Capture_NewButtonOnLastPad(benchmark::State& state) {
    RunCase(state, Case::NewButtonOnLastPad);
}
void BM_Capture_EveryPadMoving(benchmark::State& state) {
    RunCase(state, Case::EveryPadMoving);
}

BENCHMARK(BM_Capture_NothingNew)->Iterations(ROUNDS);
BENCHMARK(BM_Capture_NewKey)->Iterations(ROUNDS);
BENCHMARK(BM_Capture_NewButtonOnLastPad)->Iterations(ROUNDS);
BENCHMARK(BM_Capture_EveryPadMoving)->Iterations(ROUNDS);

} // namespace

BENCHMARK_MAIN();
