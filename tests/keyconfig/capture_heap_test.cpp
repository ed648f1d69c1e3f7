// With recording off, as in a program nobody tests, a capture pass allocates nothing: its
// snapshots live on the stack, the previous states in the model and in one process-wide
// block, and no stand-in call it makes allocates either.
#include <functional>
#include <vector>

#include "tests/common/heap_hooks.h"
#include "tests/keyconfig/entry_fixture.h"

namespace {

using CaptureHeap = KeyConfigEntryTest;

namespace driver = platform::driver;

std::size_t AllocationsOf(const std::function<void()>& work) {
    std::size_t before = heap_hooks::AllocationCount();
    work();
    return heap_hooks::AllocationCount() - before;
}

TEST_F(CaptureHeap, APassWithSixteenPadsAllocatesNothing) {
    WithPads(MAX_TRACKED_PADS);
    auto onePass = [] { pCConfig->CaptureInput(); };
    scenario.Ticks(2)
        .Do([&] { EXPECT_EQ(AllocationsOf(onePass), 0u) << "nothing new"; })
        .Do([&] {
            // New directions on every pad while OK has the focus: scanned, stored nowhere.
            for (int pad = 0; pad < MAX_TRACKED_PADS; ++pad)
                driver::SetPadAxes(pad, driver::PadAxisRawFor(-100), driver::PadAxisRawFor(100));
            EXPECT_EQ(AllocationsOf(onePass), 0u) << "new directions";
            EXPECT_EQ(pCConfig->prevPadDirs[MAX_TRACKED_PADS - 1][0], 1);
        })
        .Focus(IDC_ASSIGN_UP)
        .Do([&] {
            // A key and a button of the last pad: traced, stored, labelled, the focus moved.
            driver::SetKeyboardKey(DIK_Z, true);
            driver::SetPadButton(MAX_TRACKED_PADS - 1, 31, true);
            EXPECT_EQ(AllocationsOf(onePass), 0u) << "a new key and a new button";
        })
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(Label(dialog, 0), "Z");
            EXPECT_EQ(Label(dialog, 1), "PAD16:Btn[32]");
            EXPECT_EQ(dialog.FocusId(), IDC_ASSIGN_LEFT);
        })
        .Click(IDB_CANCEL);
    RunEntry();
}

// Each stand-in call of the polling path on its own, with recording off and then on: off
// it allocates nothing, on it keeps its record (which is what off saves).
TEST_F(CaptureHeap, PollingCallsAllocateNothingWhileRecordingIsOff) {
    WithPads(1);
    scenario
        .Do([this] {
            HWND hDlg = pCConfig->hDlg;
            HWND hOk = GetDlgItem(hDlg, IDB_OK);
            IDirectInputDevice7A* pPad = input.ppPad[0];
            KeyboardState keys;
            DIJOYSTATE joy;
            struct Call {
                const char* name;
                std::function<void()> make;
            };
            const std::vector<Call> calls = {
                {"GetDeviceState keyboard",
                 [&] { input.pKeyboard->GetDeviceState(sizeof keys, keys); }},
                {"GetDeviceState pad", [&] { pPad->GetDeviceState(sizeof joy, &joy); }},
                {"Poll", [&] { pPad->Poll(); }},
                {"Acquire", [&] { pPad->Acquire(); }},
                {"GetFocus", [] { GetFocus(); }},
                {"GetDlgItem", [&] { GetDlgItem(hDlg, IDC_ASSIGN_BTN4); }},
                {"SetDlgItemTextA",
                 [&] { SetDlgItemTextA(hDlg, IDC_ASSIGN_BTN4, "PAD16:Btn[32]"); }},
                {"SendMessageA", [&] { SendMessageA(hOk, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE); }},
                {"OutputDebugStringA",
                 [] { OutputDebugStringA("パッドボタン入力受け取りました\n"); }},
            };
            for (const Call& call : calls) {
                driver::StopRecording();
                EXPECT_EQ(AllocationsOf(call.make), 0u) << call.name;
            }
            driver::StartRecording();
            for (const Call& call : calls)
                call.make();
            EXPECT_EQ(driver::DiCalls().size(), 4u) << "the four DirectInput calls";
            EXPECT_EQ(driver::DebugTraces().size(), 1u);
        })
        .Click(IDB_CANCEL);
    RunEntry();
}

// Without the memory for a model the entry runs no dialog and hands out the defaults.
TEST_F(CaptureHeap, WithoutMemoryForTheModelTheCallerStillGetsTheDefaults) {
    platform::driver::StartRecording();
    heap_hooks::FailNthNewOfSize(sizeof(CConfig));
    RunEntry(); // no scenario step: no dialog may open
    EXPECT_TRUE(SameTable(tableOut, DefaultTable()));
    EXPECT_EQ(MapBytes(mapOut), "0 1 2 3 4");
    EXPECT_EQ(pCConfig, nullptr);
    EXPECT_TRUE(platform::driver::DebugTraces().empty());
}

} // namespace
