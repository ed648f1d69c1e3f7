// Pad buttons and directions pressed while the dialog runs, as the capture stores them.
#include <numeric>

#include "keyconfig/saved/config_image.h"
#include "tests/keyconfig/entry_fixture.h"
#include "platform/kernel/kernel_driver.h"

namespace {

using CapturePad = KeyConfigEntryTest;

namespace driver = platform::driver;

const LONG kCentre = driver::kPadAxisRawCentre;
const LONG kFullLeft = driver::PadAxisRawFor(-100);
const LONG kFullUp = driver::PadAxisRawFor(-100);

TEST_F(CapturePad, ThirdButtonOfTheSecondPadIntoButton2) {
    WithPads(2);
    scenario.Focus(IDC_ASSIGN_BTN2)
        .SetPadButton(1, 2, true)
        .Ticks(1)
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(WorkingSlot(0, 5), (KeyAssign{1, 2}));
            EXPECT_EQ(Label(dialog, 5), "PAD2:Btn[3]");
            EXPECT_EQ(dialog.FocusId(), IDC_ASSIGN_BTN3);
        })
        .Click(IDB_CANCEL);
    RunEntry();
}

TEST_F(CapturePad, LeftAndUpInOnePassFillTwoSlotsInThatOrder) {
    WithPads(1);
    scenario.Focus(IDC_ASSIGN_UP)
        .SetPadAxes(0, kFullLeft, kFullUp)
        .Ticks(1)
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(WorkingSlot(0, 0), (KeyAssign{0, PAD_DIR_LEFT}));
            EXPECT_EQ(WorkingSlot(0, 1), (KeyAssign{0, PAD_DIR_UP}));
            EXPECT_EQ(Label(dialog, 0), "PAD1:←");
            EXPECT_EQ(Label(dialog, 1), "PAD1:↑");
            EXPECT_EQ(dialog.FocusId(), IDC_ASSIGN_LEFT);
        })
        .Click(IDB_CANCEL);
    RunEntry();
}

// A pad whose D-pad is a hat, in a game that reads hats: D-pad up is the pad's up. Rolling
// on to north-east adds right as a newly active direction; up, still held, counts no more.
TEST_F(CapturePad, DpadOfAHatPadIsThePadsDirections) {
    WithPads(1);
    input.bReadHat = true;
    scenario.Focus(IDC_ASSIGN_UP)
        .Do([] { driver::SetPadHat(0, 0); })
        .Ticks(1)
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(WorkingSlot(0, 0), (KeyAssign{0, PAD_DIR_UP}));
            EXPECT_EQ(Label(dialog, 0), "PAD1:↑");
            EXPECT_EQ(dialog.FocusId(), IDC_ASSIGN_DOWN);
        })
        .Do([] { driver::SetPadHat(0, 4500); })
        .Ticks(2)
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(WorkingSlot(0, 1), (KeyAssign{0, PAD_DIR_RIGHT}));
            EXPECT_EQ(Label(dialog, 1), "PAD1:→");
            EXPECT_EQ(dialog.FocusId(), IDC_ASSIGN_LEFT);
        })
        .Click(IDB_OK);
    RunEntry();
    EXPECT_EQ(tableOut.setting[0].slot[0], (KeyAssign{0, PAD_DIR_UP}));
}

// Keyboard first, then per pad its first new button and its new directions.
TEST_F(CapturePad, KeyButtonsAndDirectionsOfOnePassFillSuccessiveSlots) {
    platform::driver::StartRecording();
    WithPads(2);
    scenario.Focus(IDC_ASSIGN_LEFT)
        .Do([] {
            driver::SetKeyboardKey(DIK_C, true);
            driver::SetPadButton(0, 5, true);
            driver::SetPadButton(0, 6, true); // same pad, same pass: used up
            driver::SetPadAxes(1, driver::PadAxisRawFor(100), kCentre);
            driver::SetPadButton(1, 0, true);
        })
        .Ticks(1)
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(WorkingSlot(0, 2), (KeyAssign{-1, DIK_C}));
            EXPECT_EQ(WorkingSlot(0, 3), (KeyAssign{0, 5}));
            EXPECT_EQ(WorkingSlot(0, 4), (KeyAssign{1, 0}));
            EXPECT_EQ(WorkingSlot(0, 5), (KeyAssign{1, PAD_DIR_RIGHT}));
            EXPECT_EQ(Label(dialog, 5), "PAD2:→");
            EXPECT_EQ(WorkingSlot(0, 6), (KeyAssign{-1, DIK_D})); // untouched
            EXPECT_EQ(dialog.FocusId(), IDC_ASSIGN_BTN3);
        })
        .Ticks(3) // still held: nothing more
        .Check([](const CDialogView& dialog) { EXPECT_EQ(dialog.FocusId(), IDC_ASSIGN_BTN3); })
        .Click(IDB_CANCEL);
    RunEntry();
    const auto& traces = driver::DebugTraces();
    EXPECT_EQ(std::count(traces.begin(), traces.end(), "パッドボタン入力受け取りました\n"), 2);
}

TEST_F(CapturePad, ButtonOneOfAnyPadConfirmsWhileOkHasTheFocus) {
    WithPads(3);
    scenario.SetPadButton(2, 0, true).Ticks(1);
    RunEntry(); // ended by the pad: no further step needed
    EXPECT_TRUE(std::filesystem::exists("config.sav"));
    EXPECT_TRUE(SameTable(tableOut, DefaultTable()));
}

// OK ends the dialog and takes the focus off it: a second pad's button 1 in the same pass
// finds no OK focused and saves nothing more.
TEST_F(CapturePad, ButtonOneOfTwoPadsInOnePassSavesOnce) {
    WithPads(2);
    scenario.Do([] {
        driver::SetPadButton(0, 0, true);
        driver::SetPadButton(1, 0, true);
    });
    scenario.Ticks(1);
    RunEntry();
    EXPECT_TRUE(std::filesystem::exists("config.sav"));
    const std::vector<DWORD>& writes = driver::WriteFileRequests();
    EXPECT_EQ(std::accumulate(writes.begin(), writes.end(), DWORD(0)), DWORD(CONFIG_FILE_SIZE));
}

// The pad's OK runs the save inside the pass; its warning's loop keeps ticking, and those
// ticks start no second pass that would see the same press again.
TEST_F(CapturePad, ButtonOneCountsOnceWhileTheSaveWarningOfItsPassIsUp) {
    platform::driver::StartRecording();
    WithPads(1);
    scenario.Do([] { platform::driver::FailNthWrite(1); })
        .SetPadButton(0, 0, true)
        .Ticks(1)
        .Ticks(5)
        .Check([](const CDialogView&) {
            EXPECT_EQ(driver::OpenMessageBoxText(), "ファイルの保存に失敗しました。");
        })
        .AnswerMessageBox(IDOK);
    RunEntry();
    const auto& traces = driver::DebugTraces();
    EXPECT_EQ(std::count(traces.begin(), traces.end(), "パッドボタン入力受け取りました\n"), 1);
    EXPECT_EQ(driver::MessageBoxesShown().size(), 1u);
}

// The confirmation is sent, not posted: the save is done when the pass returns.
TEST_F(CapturePad, ButtonOneSavesWithinItsPass) {
    WithPads(1);
    scenario.Ticks(1).Do([] {
        driver::SetPadButton(0, 0, true);
        pCConfig->CaptureInput();
        EXPECT_TRUE(std::filesystem::exists("config.sav"));
    });
    RunEntry();
}

TEST_F(CapturePad, ButtonOneHeldWhenTheDialogOpensConfirmsAtTheFirstPass) {
    WithPads(1);
    driver::SetPadButton(0, 0, true);
    scenario.Ticks(1);
    RunEntry();
    EXPECT_TRUE(std::filesystem::exists("config.sav"));
}

TEST_F(CapturePad, OtherButtonsAndDirectionsAtOkNeitherStoreNorConfirm) {
    WithPads(1);
    scenario.SetPadButton(0, 1, true)
        .SetPadAxes(0, kCentre, driver::PadAxisRawFor(100))
        .Ticks(2)
        .Check([](const CDialogView& dialog) {
            EXPECT_TRUE(dialog.IsOpen());
            EXPECT_EQ(dialog.FocusId(), IDB_OK);
            EXPECT_EQ(WorkingSlot(0, 0), (KeyAssign{-1, DIK_UP}));
        })
        .Click(IDB_CANCEL);
    RunEntry();
    EXPECT_FALSE(std::filesystem::exists("config.sav"));
}

// The capture polls the pads counted when the model was made. A rebuild that finds more
// (here after an unexpected keyboard failure, the dialog as the main window) adds none.
class PadsAddedByARebuildTest : public KeyConfigEntryTest,
                                public ::testing::WithParamInterface<int> {};

TEST_P(PadsAddedByARebuildTest, AreNotPolled) {
    const int tracked = GetParam();
    WithPads(tracked);
    scenario
        .Do([] {
            AppState.hMainWnd = pCConfig->hDlg;
            driver::AddPad();
            driver::InjectFault(driver::DiTarget::Keyboard(), driver::DiMethod::GetDeviceState,
                                DIERR_GENERIC);
        })
        .Ticks(1)
        .Check([this, tracked](const CDialogView&) {
            ASSERT_EQ(input.GetPadCount(), uint32_t(tracked + 1));
            EXPECT_EQ(pCConfig->trackedPadCount, uint32_t(tracked));
        })
        .Focus(IDC_ASSIGN_UP)
        .SetPadButton(tracked, 2, true)
        .SetPadAxes(tracked, kFullLeft, kCentre)
        .Ticks(2)
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(dialog.FocusId(), IDC_ASSIGN_UP);
            EXPECT_EQ(WorkingSlot(0, 0), (KeyAssign{-1, DIK_UP}));
            BYTE clearButtons[MAX_TRACKED_PADS][32] = {};
            BYTE clearDirs[MAX_TRACKED_PADS][4] = {};
            EXPECT_EQ(std::memcmp(pCConfig->prevPadButtons, clearButtons, sizeof clearButtons), 0);
            EXPECT_EQ(std::memcmp(pCConfig->prevPadDirs, clearDirs, sizeof clearDirs), 0);
        })
        .TapKey(DIK_Y)
        .Check([](const CDialogView& dialog) { EXPECT_EQ(Label(dialog, 0), "Y"); })
        .Click(IDB_CANCEL);
    RunEntry();
}

INSTANTIATE_TEST_SUITE_P(Capture, PadsAddedByARebuildTest, ::testing::Values(0, 1),
                         [](const auto& info) {
                             return info.param == 0 ? "WithNoPadsTracked" : "WithOnePadTracked";
                         });

// The snapshot and the previous state hold 16 pads: a 17th is not polled.
TEST_F(CapturePad, PadsBeyondSixteenAreNotPolled) {
    WithPads(MAX_TRACKED_PADS + 1);
    scenario.Focus(IDC_ASSIGN_UP)
        .SetPadButton(MAX_TRACKED_PADS, 3, true)
        .Ticks(2)
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(pCConfig->trackedPadCount, uint32_t(MAX_TRACKED_PADS + 1));
            EXPECT_EQ(dialog.FocusId(), IDC_ASSIGN_UP);
        })
        .SetPadButton(MAX_TRACKED_PADS - 1, 3, true)
        .Ticks(1)
        .Check([](const CDialogView& dialog) { EXPECT_EQ(Label(dialog, 0), "PAD16:Btn[4]"); })
        .Click(IDB_CANCEL);
    RunEntry();
}

} // namespace
