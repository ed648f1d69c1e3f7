// SetTimer and KillTimer on a dialog without a timer procedure: ticks arrive as WM_TIMER.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "res/resource.h"

namespace {

struct TimerRun {
    int fastTicks = 0;
    int slowTicks = 0;
    UINT_PTR setResult = 0;
    BOOL killResult = FALSE;
    BOOL secondKillResult = TRUE;
    LPARAM lParam = -1;
};
TimerRun* pRun = nullptr;

const UINT_PTR kFast = 7, kSlow = 8;

// The fast timer is killed after five ticks; the slow one ends the dialog after three, long
// after the fast one would have ticked again.
INT_PTR CALLBACK TimerProcedure(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        pRun->setResult = SetTimer(hDlg, kFast, 10, nullptr);
        SetTimer(hDlg, kSlow, 50, nullptr);
        return TRUE;
    }
    if (message != WM_TIMER)
        return FALSE;
    if (wParam == kFast) {
        pRun->lParam = lParam;
        if (++pRun->fastTicks == 5) {
            pRun->killResult = KillTimer(hDlg, kFast);
            pRun->secondKillResult = KillTimer(hDlg, kFast);
        }
    } else if (wParam == kSlow && ++pRun->slowTicks == 3) {
        KillTimer(hDlg, kSlow);
        EndDialog(hDlg, IDOK);
    }
    return TRUE;
}

TEST(DialogTimers, TicksArriveAsWmTimerUntilKillTimer) {
    INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
    TimerRun run;
    pRun = &run;
    INT_PTR result =
        DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_KEYCONFIG), nullptr, TimerProcedure, 0);
    pRun = nullptr;
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(run.setResult, kFast);
    EXPECT_EQ(run.fastTicks, 5);
    EXPECT_EQ(run.slowTicks, 3);
    EXPECT_TRUE(run.killResult);
    EXPECT_FALSE(run.secondKillResult);
    EXPECT_EQ(run.lParam, 0);
}

} // namespace
