// A game's per-frame update of five players against the device reads it makes
// (frame_work.h), with 16 virtual pads, every key and pad input of the case changing each
// frame. Recording is off, as in a program nobody tests. One benchmark iteration is a round:
// a batch of 8 frames of each kind, the order turning from round to round, each batch timed
// on its own. The counters are the medians over the rounds, in ns per frame: U, R and U/R.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "app/app_state.h"
#include "benchmarks/frame_work.h"
#include "benchmarks/median.h"
#include "platform/dinput/dinput_driver.h"
#include "platform/common/platform_reset.h"

namespace {

namespace driver = platform::driver;
using namespace frame_work;

constexpr int BATCH = 8;
constexpr int WARM_UP_ROUNDS = 8000;
constexpr int ROUNDS = WARM_UP_ROUNDS + 20000;

// Every input of the case turns over between two frames.
void Stimulate(FrameCase which, long frame) {
    const bool even = (frame & 1) == 0;
    if (which == KEYBOARD_PLAYERS) {
        for (int code = 2; code < 2 + PLAYER_COUNT * SLOT_COUNT; ++code)
            driver::SetKeyboardKey(code, (code & 1) == even);
        return;
    }
    const LONG x = even ? driver::kPadAxisRawMin : driver::kPadAxisRawMax;
    for (int pad = 0; pad < FRAME_PADS; ++pad) {
        driver::SetPadAxes(pad, x, x);
        for (int button = 0; button < 4; ++button)
            driver::SetPadButton(pad, button, even);
    }
}

void RunCase(benchmark::State& state, FrameCase which) {
    driver::ResetPlatform();
    AppState.hInstance = GetModuleHandleA(nullptr);
    for (int i = 0; i < FRAME_PADS; ++i)
        driver::AddPad();
    CInput input;
    input.Create(nullptr);
    FrameRun run{which, &input, {}, {}, {}};
    FillFrameConfig(which, &run.table, &run.map);

    std::vector<double> nsPerFrame[FRAME_WORK_COUNT];
    for (std::vector<double>& values : nsPerFrame)
        values.reserve(size_t(state.max_iterations));
    long frame = 0;
    int round = 0;
    int sink = 0;
    for (auto _ : state) {
        for (int i = 0; i < FRAME_WORK_COUNT; ++i) {
            FrameWork work = FrameWork((round + i) % FRAME_WORK_COUNT);
            auto start = std::chrono::steady_clock::now();
            for (int n = 0; n < BATCH; ++n) {
                Stimulate(which, frame++);
                sink += RunFrame(work, run);
            }
            auto end = std::chrono::steady_clock::now();
            if (round >= WARM_UP_ROUNDS)
                nsPerFrame[work].push_back(
                    std::chrono::duration<double, std::nano>(end - start).count() / BATCH);
        }
        ++round;
    }
    benchmark::DoNotOptimize(sink);
    const double u = Median(nsPerFrame[FRAME_UPDATE]);
    const double r = Median(nsPerFrame[FRAME_READS]);
    state.counters["U_ns"] = u;
    state.counters["R_ns"] = r;
    state.counters["U_per_R"] = r > 0 ? u / r : 0;
    state.counters["reads"] = 1 + PadsRead(which, input);
}

void BM_Frame_KeyboardPlayers(benchmark::State& state) {
    RunCase(state, KEYBOARD_PLAYERS);
}
void BM_Frame_PadPlayers(benchmark::State& state) {
    RunCase(state, PAD_PLAYERS);
}

BENCHMARK(BM_Frame_KeyboardPlayers)->Iterations(ROUNDS);
BENCHMARK(BM_Frame_PadPlayers)->Iterations(ROUNDS);

} // namespace
