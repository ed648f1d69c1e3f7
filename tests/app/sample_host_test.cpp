// The sample host run from WinMain, as a user starts it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/app_state.h"
#include "sample_host/sample_host.h"
#include "tests/common/heap_hooks.h"
#include "tests/common/scratch_folder.h"
#include "keyconfig/dialog/capture_state.h"
#include "keyconfig/dialog/cconfig.h"
#include "platform/user/user_driver.h"
#include "platform/common/platform_reset.h"
#include "platform/testing/scenario.h"
#include "platform/dinput/dinput_driver.h"
#include "res/resource.h"

namespace {

namespace driver = platform::driver;
using driver::CDialogView;
using driver::CScenario;

class SampleHostTest : public ScratchFolder {
protected:
    void SetUp() override {
        driver::ResetPlatform();
        ScratchFolder::SetUp();
        std::memset(&prevKeyboardState, 0, sizeof prevKeyboardState);
    }
    void TearDown() override {
        delete pCInput; // the host never releases it; the test does, for the next one
        pCInput = nullptr;
        ScratchFolder::TearDown();
    }

    int RunHost() {
        int exitCode = -1;
        scenario.Run([&] {
            exitCode = WinMain(GetModuleHandleA(nullptr), nullptr, const_cast<LPSTR>(""), 1);
        });
        return exitCode;
    }

    CScenario scenario;
};

// The host clears what it shares before it fills it: the descriptor and the message record
// start full of junk here.
TEST_F(SampleHostTest, WithNothingAroundItTheDialogRunsAndTheHostExitsWithZero) {
    std::memset(&AppState, 0xA5, sizeof AppState);
    std::memset(&AppMsg, 0xA5, sizeof AppMsg);
    scenario
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(dialog.Caption(), "VQ キーコンフィグ");
            EXPECT_EQ(AppState.hInstance, GetModuleHandleA(nullptr));
            EXPECT_EQ(AppState.hMainWnd, nullptr);
            EXPECT_EQ(AppState.pDirectDraw, nullptr);
            EXPECT_EQ(AppState.bFullScreen, 0);
            EXPECT_EQ(pCInput->GetPadCount(), 0u);
        })
        .Click(IDB_CANCEL);
    EXPECT_EQ(RunHost(), 0);
    // The program's name, which the library and a game may read at any time: it still names
    // the program once WinMain has returned.
    ASSERT_NE(AppState.pszAppName, nullptr);
    EXPECT_EQ(std::string(AppState.pszAppName), "Quorvex");
    ASSERT_NE(pCInput, nullptr);
    EXPECT_EQ(pCInput->keyboardKeyMap[4], DIK_Z); // built-in key map
    EXPECT_FALSE(std::filesystem::exists("config.sav"));
}

TEST_F(SampleHostTest, KeysSavedWithOkAreThereAgainOnTheNextRun) {
    std::ofstream("sample.cfg") << "[KEYBOARD]\nUp=17\n";
    driver::AddPad();
    driver::AddPad();
    scenario.Focus(IDC_ASSIGN_UP).TapKey(DIK_Z).SetPadButton(1, 2, true).Ticks(1).Click(IDB_OK);
    EXPECT_EQ(RunHost(), 0);
    EXPECT_EQ(pCInput->keyboardKeyMap[0], 17);
    EXPECT_EQ(pCInput->GetPadCount(), 2u);
    EXPECT_EQ(std::filesystem::file_size("config.sav"), 308u);

    delete pCInput;
    pCInput = nullptr;
    CScenario next;
    next.Check([](const CDialogView& dialog) {
            EXPECT_EQ(dialog.Text(IDC_ASSIGN_UP), "Z");
            EXPECT_EQ(dialog.Text(IDC_ASSIGN_DOWN), "PAD2:Btn[3]");
        })
        .Click(IDB_CANCEL);
    int exitCode = -1;
    next.Run([&] { exitCode = WinMain(GetModuleHandleA(nullptr), nullptr, nullptr, 0); });
    EXPECT_EQ(exitCode, 0);
}

TEST_F(SampleHostTest, AFailedInputSystemIsReportedAndTheDialogStillRuns) {
    driver::InjectFault(driver::DiTarget::DirectInput(), driver::DiMethod::DirectInputCreateEx,
                        DIERR_GENERIC);
    // Every tick retries the input system, which fails without a main window: no more boxes.
    scenario.AnswerMessageBox(IDOK)
        .Ticks(30)
        .Check([](const CDialogView& dialog) {
            EXPECT_TRUE(dialog.IsOpen());
            EXPECT_FALSE(driver::MessageBoxIsOpen());
        })
        .Click(IDB_OK);
    EXPECT_EQ(RunHost(), 0);
    ASSERT_EQ(driver::MessageBoxesShown().size(), 1u);
    const auto& box = driver::MessageBoxesShown()[0];
    EXPECT_EQ(box.text, "DirectInputの作成に失敗しました。");
    EXPECT_TRUE(box.captionIsNull);
    EXPECT_EQ(box.type, UINT(MB_ICONWARNING));
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(pCInput->keyboardKeyMap[0], 0); // never read after a failed creation
    EXPECT_TRUE(std::filesystem::exists("config.sav"));
}

TEST_F(SampleHostTest, WithoutMemoryForTheInputSystemTheHostSaysSoAndExitsWithZero) {
    heap_hooks::FailNthNewOfSize(sizeof(CInput));
    scenario.AnswerMessageBox(IDOK);
    EXPECT_EQ(RunHost(), 0);
    ASSERT_EQ(driver::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(driver::MessageBoxesShown()[0].text, "入力システムを作成できませんでした。");
    EXPECT_EQ(pCInput, nullptr);
}

} // namespace
