// Opening the dialog: the wall-clock time from RunKeyConfigDialog to the first capture
// pass, with no config.sav and with one. The modal loop's front end moves virtual time on to
// the capture timer when the dialog first waits (so the 10 ms of the timer cost nothing here),
// notes the time and cancels the dialog after that pass. Runs in a folder of its own.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "benchmarks/default_config_file.h"
#include "benchmarks/median.h"
#include "benchmarks/peak_memory.h"
#include "input/cinput.h"
#include "keyconfig/dialog/cconfig.h"
#include "keyconfig/run_key_config_dialog.h"
#include "platform/common/platform_reset.h"
#include "platform/platform.h"
#include "platform/kernel/virtual_clock.h"
#include "platform/user/front_end_hook.h"
#include "platform/user/timers.h"
#include "res/resource.h"

namespace {

namespace ui = platform::ui;
using Clock = std::chrono::steady_clock;

struct Opening {
    int idleTurns = 0;
    Clock::time_point firstPass;
};

bool OnIdle(void* pContext) {
    Opening& opening = *static_cast<Opening*>(pContext);
    if (++opening.idleTurns == 1) {
        DWORD due = 0;
        if (!platform::NextTimerDue(due))
            return false;
        platform::AdvanceVirtualTimeTo(due);
        opening.firstPass = Clock::now(); // the pass is what the loop dispatches next
        return true;
    }
    PostMessageA(pCConfig->hDlg, WM_COMMAND, MAKEWPARAM(IDB_CANCEL, 0), 0);
    return true;
}

// A fresh folder as the current directory while the benchmark runs.
class CScratchFolder {
public:
    CScratchFolder() {
        char previous[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, previous);
        previousFolder = previous;
        folder =
            std::filesystem::temp_directory_path() /
            ("keyconfig-benchmarks-" + std::to_string(Clock::now().time_since_epoch().count()));
        std::filesystem::create_directory(folder);
        SetCurrentDirectoryA(folder.string().c_str());
    }
    ~CScratchFolder() {
        SetCurrentDirectoryA(previousFolder.c_str());
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

private:
    std::string previousFolder;
    std::filesystem::path folder;
};

void OpenDialog(benchmark::State& state, bool bWithFile) {
    platform::driver::ResetPlatform();
    CScratchFolder scratch;
    AppState.hInstance = GetModuleHandleA(nullptr);
    CInput input;
    input.Create(nullptr);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        if (bWithFile)
            WriteDefaultConfigFile(&input);
        else
            DeleteFileA("config.sav");
        Opening opening;
        ui::FrontEnd frontEnd{OnIdle, nullptr, &opening};
        const ui::FrontEnd* previous = ui::InstallFrontEnd(&frontEnd);
        KeyAssignTable table;
        PlayerSettingMap map;
        Clock::time_point start = Clock::now();
        RunKeyConfigDialog(&table, &map, nullptr, &input);
        ui::InstallFrontEnd(previous);
        double seconds = std::chrono::duration<double>(opening.firstPass - start).count();
        state.SetIterationTime(seconds);
        milliseconds.push_back(seconds * 1000.0);
    }
    state.counters["open_ms"] = Median(milliseconds);
    state.counters["peak_MB"] = PeakMegabytes();
}

void BM_OpenDialog_NoConfigFile(benchmark::State& state) {
    OpenDialog(state, false);
}
void BM_OpenDialog_WithConfigFile(benchmark::State& state) {
    OpenDialog(state, true);
}

BENCHMARK(BM_OpenDialog_NoConfigFile)->UseManualTime()->Iterations(200);
BENCHMARK(BM_OpenDialog_WithConfigFile)->UseManualTime()->Iterations(200);

} // namespace
