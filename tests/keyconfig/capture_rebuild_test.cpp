// The input system rebuilt from inside a capture pass while the dialog runs.
#include "keyconfig/entry_fixture.h"

namespace {

namespace driver = standin::driver;
using standin::driver::DiMethod;
using standin::driver::DiTarget;

size_t CountTrace(const char* text) {
    const auto& traces = driver::DebugTraces();
    return size_t(std::count(traces.begin(), traces.end(), text));
}

TEST_F(KeyConfigEntryTest, AnUnexpectedKeyboardFailureRebuildsAndCaptureGoesOn) {
    standin::driver::StartRecording();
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
// pass while it is up.
TEST_F(KeyConfigEntryTest, AFailedRebuildWarnsOnceWhileItsBoxIsUp) {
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
        .Click(IDB_CANCEL) // the dialog stays enabled: it ends once the box is answered
        .AnswerMessageBox(IDOK);
    RunEntry();
    EXPECT_EQ(driver::MessageBoxesShown().size(), 1u);
    EXPECT_TRUE(SameTable(tableOut, DefaultTable()));
}

} // namespace
