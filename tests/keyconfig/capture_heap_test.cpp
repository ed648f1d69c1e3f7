// A capture pass allocates nothing of its own: its snapshots live on the stack, the previous
// states in the model and in one process-wide block. (The stand-in's DirectInput logs every
// call, so a pass is compared with the same reads made directly.)
#include "common/heap_hooks.h"
#include "keyconfig/entry_fixture.h"

namespace {

namespace driver = standin::driver;

TEST_F(KeyConfigEntryTest, APassWithSixteenPadsAllocatesNothing) {
    WithPads(MAX_TRACKED_PADS);
    auto allocationsOfOnePass = [this] {
        driver::ClearDiCalls(); // keeps its capacity: the log does not regrow below
        std::size_t before = heap_hooks::AllocationCount();
        KeyboardState keys = {};
        input.ReadKeyboard(keys);
        BYTE dirs[4], buttons[32];
        for (uint32_t n = 0; n < MAX_TRACKED_PADS; ++n)
            input.ReadPad(n, dirs, buttons);
        std::size_t readsAlone = heap_hooks::AllocationCount() - before;
        driver::ClearDiCalls();
        before = heap_hooks::AllocationCount();
        pCConfig->CaptureInput();
        return heap_hooks::AllocationCount() - before - readsAlone;
    };
    scenario.Ticks(2)
        .Do([&] { EXPECT_EQ(allocationsOfOnePass(), 0u) << "nothing new"; })
        .Do([&] {
            // New directions on every pad while OK has the focus: scanned, stored nowhere.
            for (int pad = 0; pad < MAX_TRACKED_PADS; ++pad)
                driver::SetPadAxes(pad, driver::PadAxisRawFor(-100), driver::PadAxisRawFor(100));
            EXPECT_EQ(allocationsOfOnePass(), 0u) << "new directions";
            EXPECT_EQ(pCConfig->prevPadDirs[MAX_TRACKED_PADS - 1][0], 1);
        })
        .Click(IDB_CANCEL);
    RunEntry();
}

// Without the memory for a model the entry runs no dialog and hands out the defaults.
TEST_F(KeyConfigEntryTest, WithoutMemoryForTheModelTheCallerStillGetsTheDefaults) {
    heap_hooks::FailNextNothrowNewOfSize(sizeof(CConfig));
    RunEntry(); // no scenario step: no dialog may open
    EXPECT_TRUE(SameTable(tableOut, DefaultTable()));
    EXPECT_EQ(MapBytes(mapOut), "0 1 2 3 4");
    EXPECT_EQ(pCConfig, nullptr);
    EXPECT_TRUE(standin::driver::DebugTraces().empty());
}

} // namespace
