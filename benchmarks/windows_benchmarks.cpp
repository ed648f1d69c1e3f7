// The benchmarks of the Windows build, run under Wine by the test command: the four capture
// cases of capture_work.h, the two frame cases of frame_work.h, a frame's reads with the XInput
// reader on against off, and the opening of the dialog,
// timed with QueryPerformanceCounter (warm-up, repeats, median). Prints the figures as one
// JSON object on stdout.
//
// The devices are the real ones: DirectInput's system keyboard and whatever pads exist. A
// case that needs pads is not run without them (under Wine, scripts/run-benchmarks.sh plugs in
// 16 virtual pads when it can). A new key is a
// key held down with SendInput from the start, taken out of the previous states before every
// pass, so each pass sees it newly pressed; when DirectInput never reports the key, that case
// is not run.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "benchmarks/capture_work.h"
#include "benchmarks/median.h"
#include "benchmarks/default_config_file.h"
#include "benchmarks/frame_work.h"
#include "input/xinput_pads.h"
#include "keyconfig/dialog/capture_state.h"
#include "keyconfig/run_key_config_dialog.h"
#include "platform/platform.h"
#include "res/resource.h"

#include <psapi.h> // after the Windows headers it builds on

namespace {

using namespace capture_work;

enum class Case { NothingNew, NewKey, NewButtonOnLastPad, EveryPadMoving };
const char* const CASE_NAMES[] = {"nothing new", "a new key", "a new button on the last pad",
                                  "every pad moving"};
constexpr int BATCH = 8;
constexpr int WARM_UP_ROUNDS = 20;
constexpr int MAX_ROUNDS = 4000;
constexpr double ROUND_BUDGET_SECONDS = 0.4;
constexpr BYTE HELD_KEY = DIK_F9; // no text, no dialog key

double Ticks() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return double(now.QuadPart);
}

double TicksPerSecond() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return double(frequency.QuadPart);
}

void PumpMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void SendKey(BYTE scanCode, bool down) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = scanCode;
    input.ki.dwFlags = KEYEVENTF_SCANCODE | (down ? 0 : KEYEVENTF_KEYUP);
    SendInput(1, &input, sizeof input);
}

// Holds the key down until DirectInput reports it (at most a second); false if it never does.
bool HoldKey(CInput& input) {
    SendKey(HELD_KEY, true);
    for (int wait = 0; wait < 100; ++wait) {
        PumpMessages();
        KeyboardState keys = {};
        input.ReadKeyboard(keys);
        if (keys[HELD_KEY] & 0x80)
            return true;
        Sleep(10);
    }
    return false;
}

struct CaptureFigures {
    Case which;
    bool bMeasured;
    double pNs, lNs, rNs;
    int reads;
};

struct Run {
    CInput* pInput;
    CConfig* pConfig;
    std::vector<CaptureFigures> figures;
};
Run* pRun = nullptr;

// What the case changes before a pass. Pads cannot be pressed from here: the pad cases run
// with the pads as they are (at rest), so they show what the pads cost.
void Stimulate(Case which, Snapshots& previous) {
    if (which == Case::NewKey) {
        prevKeyboardState[HELD_KEY] = 0;
        previous.keys[HELD_KEY] = 0;
    }
}

volatile int sink = 0; // keeps the compiler from dropping the work

// Batches of BATCH units of each of `kinds` kinds in turn, the order turning from round to
// round, after a warm-up and within the round budget: the median ns per unit of each kind.
// `prepare(kind)` runs before a batch, outside its time.
template <typename Prepare, typename Unit>
std::vector<double> TimeInTurn(int kinds, Prepare prepare, Unit unit) {
    const double perNs = 1e9 / TicksPerSecond();
    std::vector<std::vector<double>> nsPerUnit(static_cast<std::size_t>(kinds));
    const double budgetEnd = Ticks() + ROUND_BUDGET_SECONDS * TicksPerSecond();
    for (int round = 0; round < WARM_UP_ROUNDS + MAX_ROUNDS; ++round) {
        if (round >= WARM_UP_ROUNDS + 50 && Ticks() > budgetEnd)
            break;
        for (int i = 0; i < kinds; ++i) {
            int kind = (round + i) % kinds;
            prepare(kind);
            double start = Ticks();
            for (int n = 0; n < BATCH; ++n)
                unit(kind);
            double elapsed = Ticks() - start;
            if (round >= WARM_UP_ROUNDS)
                nsPerUnit[std::size_t(kind)].push_back(elapsed * perNs / BATCH);
        }
    }
    std::vector<double> medians;
    for (const std::vector<double>& values : nsPerUnit)
        medians.push_back(Median(values));
    return medians;
}

CaptureFigures MeasureCase(HWND hDlg, Case which, bool bKeyHeld) {
    Run& run = *pRun;
    CaptureFigures figures = {};
    figures.which = which;
    const bool bNeedsPads = which == Case::NewButtonOnLastPad || which == Case::EveryPadMoving;
    figures.bMeasured =
        (which != Case::NewKey || bKeyHeld) && (!bNeedsPads || run.pInput->GetPadCount() > 0);
    figures.reads = 1 + int(std::min<uint32_t>(run.pInput->GetPadCount(), MAX_TRACKED_PADS));
    if (!figures.bMeasured)
        return figures;
    HWND hUp = GetDlgItem(hDlg, IDC_ASSIGN_UP);
    Snapshots previous = {};
    std::vector<double> nsPerPass = TimeInTurn(
        WORK_COUNT, [&](int) { SetFocus(hUp); },
        [&](int work) {
            Stimulate(which, previous);
            sink = sink + RunOne(Work(work), *run.pInput, *run.pConfig, previous);
        });
    figures.pNs = nsPerPass[PASS];
    figures.lNs = nsPerPass[LEAST];
    figures.rNs = nsPerPass[READS];
    return figures;
}

INT_PTR CALLBACK CaptureDialog(HWND hDlg, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG)
        return FALSE;
    pRun->pConfig->InitDialog(hDlg);
    pRun->pConfig->RefreshLabels(0);
    bool bKeyHeld = HoldKey(*pRun->pInput);
    for (Case which :
         {Case::NothingNew, Case::NewKey, Case::NewButtonOnLastPad, Case::EveryPadMoving})
        pRun->figures.push_back(MeasureCase(hDlg, which, bKeyHeld));
    SendKey(HELD_KEY, false);
    EndDialog(hDlg, 1);
    return TRUE;
}

std::vector<CaptureFigures> MeasureCapture(CInput& input) {
    CConfig config(&input);
    config.SetDefaults();
    Run run{&input, &config, {}};
    pRun = &run;
    pCConfig = &config;
    DialogBoxParamA(AppState.hInstance, MAKEINTRESOURCEA(IDD_KEYCONFIG), nullptr, CaptureDialog, 0);
    pCConfig = nullptr;
    pRun = nullptr;
    return run.figures;
}

struct FrameFigures {
    frame_work::FrameCase which;
    bool bMeasured;
    double uNs, rNs;
    int reads;
};

// The frame case with the devices as they are; one that needs pads is not run without them.
FrameFigures MeasureFrame(CInput& input, frame_work::FrameCase which) {
    using namespace frame_work;
    FrameFigures figures = {};
    figures.which = which;
    figures.bMeasured = which == KEYBOARD_PLAYERS || input.GetPadCount() > 0;
    figures.reads = 1 + int(PadsRead(which, input));
    if (!figures.bMeasured)
        return figures;
    FrameRun run{which, &input, {}, {}, {}};
    FillFrameConfig(which, &run.table, &run.map);
    std::vector<double> nsPerFrame = TimeInTurn(
        FRAME_WORK_COUNT, [](int) {},
        [&](int work) { sink = sink + RunFrame(FrameWork(work), run); });
    figures.uNs = nsPerFrame[FRAME_UPDATE];
    figures.rNs = nsPerFrame[FRAME_READS];
    return figures;
}

// A frame's reads with the XInput reader on against off, taking turns: the keyboard and the pads
// DirectInput reads in both (the reader's own cost, goal at most 1.05; under Wine without pads
// the keyboard alone); and, when there are XInput pads and as many plain ones, the keyboard and
// the XInput pads read through XInput against the keyboard and as many plain pads read with the
// reader off (goal at most 1.1).
struct XInputFigures {
    bool bMeasured;
    double offNs, onNs;
    int pads; // read in each frame
};

int ReadFrame(CInput& input, const std::vector<uint32_t>& pads) {
    KeyboardState keys;
    std::memset(keys, 0, sizeof keys);
    input.ReadKeyboard(keys);
    int sum = keys[2];
    PadState pad;
    for (uint32_t n : pads) {
        std::memset(&pad, 0, sizeof pad);
        input.ReadPad(n, pad.dirFlags, pad.buttonFlags);
        sum += pad.buttonFlags[0];
    }
    return sum;
}

XInputFigures TimeReads(CInput& off, const std::vector<uint32_t>& offPads, CInput& on,
                        const std::vector<uint32_t>& onPads) {
    CInput* inputs[2] = {&off, &on};
    const std::vector<uint32_t>* pads[2] = {&offPads, &onPads};
    std::vector<double> nsPerFrame = TimeInTurn(
        2, [](int) {}, [&](int which) { sink = sink + ReadFrame(*inputs[which], *pads[which]); });
    return {true, nsPerFrame[0], nsPerFrame[1], int(onPads.size())};
}

std::vector<XInputFigures> MeasureXInput(CInput& input) {
    CInput reader;
    reader.bReadXInput = true;
    reader.Create(nullptr);
    std::vector<uint32_t> plain, xinput;
    for (uint32_t n = 0; n < reader.GetPadCount() && n < 32; ++n)
        ((XInputPadMask() >> n) & 1 ? xinput : plain).push_back(n);
    std::vector<XInputFigures> figures;
    figures.push_back(TimeReads(input, plain, reader, plain));
    if (!xinput.empty() && plain.size() >= xinput.size())
        figures.push_back(TimeReads(
            input, std::vector<uint32_t>(plain.begin(), plain.begin() + long(xinput.size())),
            reader, xinput));
    else
        figures.push_back({false, 0, 0, int(xinput.size())});
    return figures;
}

// Opening: from RunKeyConfigDialog to the first capture timer message the dialog takes from
// its queue (the first pass starts there). The dialog is then cancelled.
double openStart = 0;
double firstPass = 0;

LRESULT CALLBACK WatchMessages(int code, WPARAM wParam, LPARAM lParam) {
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && msg->message == WM_TIMER &&
        msg->wParam == IDT_CAPTURE && firstPass == 0) {
        firstPass = Ticks();
        PostMessageA(msg->hwnd, WM_COMMAND, MAKEWPARAM(IDB_CANCEL, 0), 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

double OpenMilliseconds(CInput& input) {
    HHOOK hHook = SetWindowsHookExA(WH_GETMESSAGE, WatchMessages, nullptr, GetCurrentThreadId());
    KeyAssignTable table;
    PlayerSettingMap map;
    firstPass = 0;
    openStart = Ticks();
    RunKeyConfigDialog(&table, &map, nullptr, &input);
    UnhookWindowsHookEx(hHook);
    return firstPass == 0 ? -1 : (firstPass - openStart) * 1000.0 / TicksPerSecond();
}

double MedianOpen(CInput& input, bool bWithFile) {
    std::vector<double> runs;
    for (int i = 0; i < 2 + 9; ++i) {
        if (bWithFile)
            WriteDefaultConfigFile(&input);
        else
            DeleteFileA("config.sav");
        double ms = OpenMilliseconds(input);
        if (i >= 2 && ms >= 0)
            runs.push_back(ms);
    }
    DeleteFileA("config.sav");
    return runs.empty() ? -1 : Median(runs);
}

double PeakMegabytes() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return double(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

} // namespace

int main() {
    // A folder of our own, so that no config.sav of the caller is touched.
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    std::snprintf(folder + std::strlen(folder), MAX_PATH - std::strlen(folder),
                  "keyconfig-benchmarks-%lu", GetCurrentProcessId());
    CreateDirectoryA(folder, nullptr);
    SetCurrentDirectoryA(folder);

    AppState.hInstance = GetModuleHandleA(nullptr);
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    CInput input;
    input.Create(nullptr);

    std::vector<CaptureFigures> capture = MeasureCapture(input);
    std::vector<FrameFigures> frames;
    for (frame_work::FrameCase which : {frame_work::KEYBOARD_PLAYERS, frame_work::PAD_PLAYERS})
        frames.push_back(MeasureFrame(input, which));
    std::vector<XInputFigures> xinput = MeasureXInput(input);
    double openNoFile = MedianOpen(input, false);
    double openWithFile = MedianOpen(input, true);

    std::string json = "{\"build\": \"windows\", \"pads\": " + std::to_string(input.GetPadCount()) +
                       ", \"capture\": [";
    for (std::size_t i = 0; i < capture.size(); ++i) {
        const CaptureFigures& c = capture[i];
        json += std::string(i ? ", " : "") + "{\"case\": \"" + CASE_NAMES[int(c.which)] + "\"";
        if (c.bMeasured)
            json += ", \"P_ns\": " + Number(c.pNs) + ", \"L_ns\": " + Number(c.lNs) +
                    ", \"R_ns\": " + Number(c.rNs) + ", \"reads\": " + std::to_string(c.reads);
        json += "}";
    }
    json += "], \"frame\": [";
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const FrameFigures& f = frames[i];
        json += std::string(i ? ", " : "") + "{\"case\": \"" +
                frame_work::FRAME_CASE_NAMES[f.which] + "\"";
        if (f.bMeasured)
            json += ", \"U_ns\": " + Number(f.uNs) + ", \"R_ns\": " + Number(f.rNs) +
                    ", \"reads\": " + std::to_string(f.reads);
        json += "}";
    }
    json += "], \"xinput\": [";
    const char* const xinputCases[2] = {"no XInput pad", "XInput pads against plain pads"};
    for (std::size_t i = 0; i < xinput.size(); ++i) {
        const XInputFigures& x = xinput[i];
        json += std::string(i ? ", " : "") + "{\"case\": \"" + xinputCases[i] + "\"";
        if (x.bMeasured)
            json += ", \"off_ns\": " + Number(x.offNs) + ", \"on_ns\": " + Number(x.onNs) +
                    ", \"pads\": " + std::to_string(x.pads) +
                    ", \"xinput_pads\": " + std::to_string(i == 0 ? 0 : x.pads);
        json += "}";
    }
    json += "], \"open_ms\": {\"no config.sav\": " + Number(openNoFile) +
            ", \"with config.sav\": " + Number(openWithFile) +
            "}, \"peak_MB\": " + Number(PeakMegabytes()) + "}";
    std::printf("%s\n", json.c_str());

    SetCurrentDirectoryA("..");
    RemoveDirectoryA(folder);
    return 0;
}
