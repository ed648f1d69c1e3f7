// One capture pass with 16 tracked pads, against a baseline that only reads the same
// snapshots and compares them with the previous ones.
//
// Each benchmark runs inside a real key-configuration dialog (its WM_INITDIALOG), so the
// focus and control look-ups of a pass are the real ones.
#include <benchmark/benchmark.h>

#include <cstring>

#include "app/app_state.h"
#include "input/cinput.h"
#include "keyconfig/cconfig.h"
#include "platform/kernel/debug_traces.h"
#include "platform/kernel/platform_reset.h"
#include "platform/dinput/virtual_devices.h"
#include "platform/seam.h"
#include "res/resource.h"

namespace {

namespace driver = standin::driver;

constexpr int PAD_COUNT = MAX_TRACKED_PADS;

enum class Work { CapturePass, BaselineReads };

struct Run {
    benchmark::State* pState;
    Work work;
    bool bNewKeyEachPass;
    CInput* pInput;
    CConfig* pConfig;
};
Run* pRun = nullptr;

// Two keys pressed in turn: every pass then sees one newly pressed key.
void AlternateKeys(long pass) {
    bool aDown = (pass & 1) == 0;
    driver::SetKeyboardKey(DIK_A, aDown);
    driver::SetKeyboardKey(DIK_B, !aDown);
}

void BaselinePass(CInput& input, KeyboardState& prevKeys, BYTE (&prevDirs)[PAD_COUNT][4],
                  BYTE (&prevButtons)[PAD_COUNT][32]) {
    KeyboardState keys;
    std::memset(keys, 0, sizeof keys);
    input.ReadKeyboard(keys);
    BYTE dirs[PAD_COUNT][4] = {};
    BYTE buttons[PAD_COUNT][32] = {};
    for (uint32_t n = 0; n < PAD_COUNT; ++n)
        input.ReadPad(n, dirs[n], buttons[n]);
    bool changed = std::memcmp(keys, prevKeys, sizeof keys) != 0 ||
                   std::memcmp(dirs, prevDirs, sizeof dirs) != 0 ||
                   std::memcmp(buttons, prevButtons, sizeof buttons) != 0;
    benchmark::DoNotOptimize(changed);
    std::memcpy(prevKeys, keys, sizeof keys);
    std::memcpy(prevDirs, dirs, sizeof dirs);
    std::memcpy(prevButtons, buttons, sizeof buttons);
}

void Measure(HWND hDlg) {
    Run& run = *pRun;
    HWND hUp = GetDlgItem(hDlg, IDC_ASSIGN_UP);
    KeyboardState prevKeys = {};
    BYTE prevDirs[PAD_COUNT][4] = {};
    BYTE prevButtons[PAD_COUNT][32] = {};
    long pass = 0;
    for (auto _ : *run.pState) {
        if (run.bNewKeyEachPass) {
            AlternateKeys(pass);
            SetFocus(hUp);
            if ((pass & 4095) == 0)
                driver::ClearDebugTraces();
        }
        if (run.work == Work::CapturePass)
            run.pConfig->CaptureInput();
        else
            BaselinePass(*run.pInput, prevKeys, prevDirs, prevButtons);
        ++pass;
    }
    run.pState->SetItemsProcessed(pass);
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

void RunInDialog(benchmark::State& state, Work work, bool bNewKeyEachPass) {
    driver::ResetPlatform();
    AppState.hInstance = GetModuleHandleA(nullptr);
    for (int i = 0; i < PAD_COUNT; ++i)
        driver::AddPad();
    CInput input;
    input.Create(nullptr);
    CConfig config(&input);
    config.SetDefaults();
    Run run{&state, work, bNewKeyEachPass, &input, &config};
    pRun = &run;
    pCConfig = &config;
    DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_KEYCONFIG), nullptr, BenchmarkDialog, 0);
    pCConfig = nullptr;
    pRun = nullptr;
}

void BM_CapturePass_NothingNew(benchmark::State& state) {
    RunInDialog(state, Work::CapturePass, false);
}
void BM_Baseline_NothingNew(benchmark::State& state) {
    RunInDialog(state, Work::BaselineReads, false);
}
void BM_CapturePass_NewKey(benchmark::State& state) {
    RunInDialog(state, Work::CapturePass, true);
}
void BM_Baseline_NewKey(benchmark::State& state) {
    RunInDialog(state, Work::BaselineReads, true);
}

BENCHMARK(BM_Baseline_NothingNew);
BENCHMARK(BM_CapturePass_NothingNew);
BENCHMARK(BM_Baseline_NewKey);
BENCHMARK(BM_CapturePass_NewKey);

} // namespace

BENCHMARK_MAIN();
