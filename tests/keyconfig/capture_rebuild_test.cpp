// The input system rebuilt from inside a capture pass while the dialog runs.
#include "tests/keyconfig/entry_fixture.h"

namespace {

using CaptureRebuild = KeyConfigEntryTest;

namespace driver = platform::driver;
using platform::driver::DiMethod;
using platform::driver::DiTarget;

size_t CountTrace(const char* text) {
    const auto& traces = driver::DebugTraces();
    return size_t(std::count(traces.begin(), traces.end(), text));
}

TEST_F(CaptureRebuild, AnUnexpectedKeyboardFailureRebuildsAndCaptureGoesOn) {
    platform::driver::StartRecording();
    WithPads(2);
    scenario
        .Do([] {
            AppState.hMainWnd = pCConfig->hDlg; // foreground access needs a window
            driver::DetachPad(1);
            driver::InjectFault(DiTarget::Keyboard(), DiMethod::GetDeviceState, DIERR_GENERIC);
        })
        .Ticks(1)
        .Check([](const CDialogView&) {
            EXPECT_EQ(CountTrace("予想外のときには初期化しなおす\n"), 1u);
            EXPECT_TRUE(driver::MessageBoxesShown().empty());
        })
        .Focus(IDC_ASSIGN_UP)
        .TapKey(DIK_U)
        .SetPadButton(1, 4, true) // detached since the rebuild: not read
        .SetPadButton(0, 4, true)
        .Ticks(1)
        .Check([this](const CDialogView& dialog) {
            EXPECT_EQ(input.GetPadCount(), 1u);
            EXPECT_EQ(pCConfig->trackedPadCount, 2u);
            EXPECT_EQ(Label(dialog, 0), "U");
            EXPECT_EQ(Label(dialog, 1), "PAD1:Btn[5]");
        })
        .Click(IDB_CANCEL);
    RunEntry();
}

// Without a main window the foreground re-creation fails: one warning, however many ticks
// pass while it is up and after it is answered; the dialog answers its buttons throughout.
TEST_F(CaptureRebuild, AFailedRebuildWarnsOnceAndTheDialogStaysUsable) {
    driver::StartRecording();
    scenario
        .Do([] {
            driver::InjectFault(DiTarget::Keyboard(), DiMethod::GetDeviceState, DIERR_GENERIC);
        })
        .Ticks(1)
        .Ticks(20)
        .Check([](const CDialogView&) {
            ASSERT_EQ(driver::MessageBoxesShown().size(), 1u);
            EXPECT_EQ(driver::OpenMessageBoxText(), "キーボードのモード設定に失敗しました。");
        })
        .AnswerMessageBox(IDOK)
        .Ticks(20)
        .Check([](const CDialogView& dialog) {
            EXPECT_FALSE(driver::MessageBoxIsOpen());
            EXPECT_EQ(driver::MessageBoxesShown().size(), 1u);
            EXPECT_EQ(dialog.FocusId(), IDB_OK);
            EXPECT_GE(driver::DiCallTexts(DiMethod::DirectInputCreateEx).size(), 20u)
                << "each tick tries to recover the keyboard";
        })
        .Click(IDB_CANCEL);
    RunEntry();
    EXPECT_EQ(driver::MessageBoxesShown().size(), 1u);
    EXPECT_TRUE(SameTable(tableOut, DefaultTable()));
}

// Once the rebuild can succeed again (here: the dialog is the main window), the next tick
// brings the keyboard back and keys are captured again.
TEST_F(CaptureRebuild, TheKeyboardComesBackAtTheFirstTickThatCanRebuild) {
    scenario
        .Do([] {
            driver::InjectFault(DiTarget::Keyboard(), DiMethod::GetDeviceState, DIERR_GENERIC);
        })
        .Ticks(1)
        .AnswerMessageBox(IDOK)
        .Ticks(5)
        .Do([] { AppState.hMainWnd = pCConfig->hDlg; })
        .Focus(IDC_ASSIGN_UP)
        .TapKey(DIK_U)
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(Label(dialog, 0), "U");
            EXPECT_EQ(driver::MessageBoxesShown().size(), 1u);
        })
        .Click(IDB_CANCEL);
    RunEntry();
}

} // namespace
