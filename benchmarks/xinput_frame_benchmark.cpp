// The XInput reader's cost in a frame's reads (the keyboard, then four pads), natively:
//   no XInput pad    four DirectInput pads, the reader on against the reader off;
//   four XInput pads four XInput pads read through XInput against four DirectInput pads with
//                    the reader off.
// Two input systems take turns, a batch of 8 frames each per round, each batch timed on its
// own; the counters are the medians in ns per frame and their ratio (on / off). Goals: at
// most 1.05 without an XInput pad, at most 1.1 with four (docs/benchmarks.md).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "app/app_state.h"
#include "benchmarks/median.h"
#include "input/cinput.h"
#include "platform/common/platform_reset.h"
#include "platform/dinput/dinput_driver.h"
#include "platform/xinput/xinput_driver.h"

namespace {

namespace driver = platform::driver;

constexpr int PADS = 4;
constexpr int BATCH = 8;
constexpr int WARM_UP_ROUNDS = 4000;
constexpr int ROUNDS = WARM_UP_ROUNDS + 20000;

// Every pad's inputs turn over between two frames, DirectInput's and XInput's alike.
void Stimulate(bool bXInputPads, long frame) {
    const bool even = (frame & 1) == 0;
    const LONG x = even ? driver::kPadAxisRawMin : driver::kPadAxisRawMax;
    for (int pad = 0; pad < PADS; ++pad) {
        driver::SetPadAxes(pad, x, x);
        for (int button = 0; button < 4; ++button)
            driver::SetPadButton(pad, button, even);
    }
    if (!bXInputPads)
        return;
    for (int user = 0; user < PADS; ++user) {
        driver::SetXInputButtons(user, even ? 0xF00F : 0);
        driver::SetXInputThumbs(user, even ? -32768 : 32767, 0, 0, 0);
    }
}

void RunCase(benchmark::State& state, bool bXInputPads) {
    driver::ResetPlatform();
    AppState.hInstance = GetModuleHandleA(nullptr);
    // Pads 0..3 plain; with XInput pads, pads 4..7 their DirectInput views at users 0..3.
    for (int i = 0; i < PADS; ++i)
        driver::AddPad();
    if (bXInputPads)
        for (int user = 0; user < PADS; ++user) {
            int view = driver::AddPad();
            driver::SetPadDevicePath(view, "\\\\?\\HID#VID_045E&PID_028E&IG_00#x");
            driver::ConnectXInputGamepad(user);
        }
    // Off: the four plain pads (the views enumerate after them and are not read).
    CInput off;
    off.Create(nullptr);
    CInput on;
    on.bReadXInput = true;
    on.Create(nullptr);
    // With XInput pads, "on" reads the four views, pads 4..7; "off" reads pads 0..3.
    const uint32_t offPads = PADS, onFirst = bXInputPads ? PADS : 0;
    CInput* inputs[2] = {&off, &on};

    std::vector<double> nsPerFrame[2];
    for (std::vector<double>& values : nsPerFrame)
        values.reserve(size_t(state.max_iterations));
    long frame = 0;
    int round = 0;
    int sink = 0;
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            int which = (round + i) % 2;
            CInput& input = *inputs[which];
            auto start = std::chrono::steady_clock::now();
            for (int n = 0; n < BATCH; ++n) {
                Stimulate(bXInputPads, frame++);
                KeyboardState keys;
                input.ReadKeyboard(keys);
                sink += keys[2];
                PadState pad;
                uint32_t first = which == 0 ? 0 : onFirst;
                for (uint32_t p = first; p < first + offPads; ++p) {
                    std::memset(&pad, 0, sizeof pad);
                    input.ReadPad(p, pad.dirFlags, pad.buttonFlags);
                    sink += pad.buttonFlags[0] + pad.dirFlags[1];
                }
            }
            auto end = std::chrono::steady_clock::now();
            if (round >= WARM_UP_ROUNDS)
                nsPerFrame[which].push_back(
                    std::chrono::duration<double, std::nano>(end - start).count() / BATCH);
        }
        ++round;
    }
    benchmark::DoNotOptimize(sink);
    const double offNs = Median(nsPerFrame[0]);
    const double onNs = Median(nsPerFrame[1]);
    state.counters["off_ns"] = offNs;
    state.counters["on_ns"] = onNs;
    state.counters["on_per_off"] = offNs > 0 ? onNs / offNs : 0;
    state.counters["xinput_pads"] = bXInputPads ? PADS : 0;
}

void BM_XInputReader_NoXInputPad(benchmark::State& state) {
    RunCase(state, false);
}
void BM_XInputReader_FourXInputPads(benchmark::State& state) {
    RunCase(state, true);
}

BENCHMARK(BM_XInputReader_NoXInputPad)->Iterations(ROUNDS);
BENCHMARK(BM_XInputReader_FourXInputPads)->Iterations(ROUNDS);

} // namespace
