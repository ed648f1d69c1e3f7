// The modal loop without a scenario or front end: virtual time moves to the next timer, and
// a loop that can never end is given up loudly instead of hanging.
#include <gtest/gtest.h>

#include <functional>

#include "platform/common/platform_reset.h"
#include "platform/platform.h"
#include "platform/user/user_input.h"
#include "res/resource.h"

namespace {

std::function<INT_PTR(HWND, UINT, WPARAM)>* pHandler = nullptr;

INT_PTR CALLBACK Forward(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    return (*pHandler)(hDlg, message, wParam);
}

class DialogLoop : public testing::Test {
protected:
    void SetUp() override { platform::driver::ResetPlatform(); }

    // Runs IDD_KEYCONFIG with `handler` as its procedure.
    INT_PTR Run(std::function<INT_PTR(HWND, UINT, WPARAM)> handler) {
        pHandler = &handler;
        INT_PTR result =
            DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_KEYCONFIG), nullptr, Forward, 0);
        pHandler = nullptr;
        return result;
    }
};

TEST_F(DialogLoop, ATenMillisecondTimerTicksAHundredTimesPerVirtualSecond) {
    int ticks = 0;
    INT_PTR result = Run([&](HWND hDlg, UINT message, WPARAM) -> INT_PTR {
        if (message == WM_INITDIALOG)
            SetTimer(hDlg, 1, 10, nullptr);
        if (message == WM_TIMER && ++ticks == 100)
            EndDialog(hDlg, GetTickCount());
        return message == WM_INITDIALOG;
    });
    EXPECT_EQ(result, 1000);
}

TEST_F(DialogLoop, SleepLetsTimeAdvanceAndALateTimerFiresOnce) {
    std::vector<DWORD> tickTimes;
    Run([&](HWND hDlg, UINT message, WPARAM) -> INT_PTR {
        if (message == WM_INITDIALOG)
            SetTimer(hDlg, 1, 10, nullptr);
        if (message == WM_TIMER) {
            tickTimes.push_back(GetTickCount());
            if (tickTimes.size() == 1)
                Sleep(35);
            if (tickTimes.size() == 3)
                EndDialog(hDlg, 0);
        }
        return message == WM_INITDIALOG;
    });
    EXPECT_EQ(tickTimes, (std::vector<DWORD>{10, 45, 55}));
}

TEST_F(DialogLoop, ALoopWithNothingToWaitForIsGivenUp) {
    testing::internal::CaptureStderr();
    INT_PTR result =
        Run([](HWND, UINT message, WPARAM) -> INT_PTR { return message == WM_INITDIALOG; });
    std::string output = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, -1);
    EXPECT_NE(output.find("nothing to wait for"), std::string::npos) << output;
}

TEST_F(DialogLoop, ALoopThatNeverEndsIsGivenUpAfterAVirtualMinute) {
    int ticks = 0;
    testing::internal::CaptureStderr();
    INT_PTR result = Run([&](HWND hDlg, UINT message, WPARAM) -> INT_PTR {
        if (message == WM_INITDIALOG)
            SetTimer(hDlg, 1, 10, nullptr);
        if (message == WM_TIMER)
            ++ticks;
        return message == WM_INITDIALOG;
    });
    std::string output = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, -1);
    EXPECT_EQ(ticks, 6000);
    EXPECT_NE(output.find("did not end within 60 s"), std::string::npos) << output;
}

TEST_F(DialogLoop, ShiftTabFromTheUsersKeysMovesBackwards) {
    std::vector<int> focus;
    Run([&](HWND hDlg, UINT message, WPARAM) -> INT_PTR {
        if (message == WM_INITDIALOG)
            SetTimer(hDlg, 1, 10, nullptr);
        if (message == WM_TIMER) {
            focus.push_back(GetDlgCtrlID(GetFocus()));
            if (focus.size() == 1) {
                platform::ui::PostKeyDown(DIK_LSHIFT);
                platform::ui::PostKeyDown(DIK_TAB);
                platform::ui::PostKeyUp(DIK_TAB);
                platform::ui::PostKeyDown(DIK_TAB);
            } else {
                EndDialog(hDlg, 0);
            }
        }
        return message == WM_INITDIALOG;
    });
    EXPECT_EQ(focus, (std::vector<int>{IDB_OK, IDC_PLAYER5_COMBO}));
}

} // namespace
