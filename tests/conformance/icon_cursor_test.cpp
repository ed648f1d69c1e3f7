// The program's icon, WM_SETICON on a dialog (big and small), and the cursor's display count.
#include <gtest/gtest.h>

#include "tests/conformance/dialog_runner.h"
#include "res/resource.h"

namespace {

TEST(Icons, LoadIconFindsTheProgramsIconOnce) {
    HINSTANCE module = GetModuleHandleA(nullptr);
    HICON icon = LoadIconA(module, MAKEINTRESOURCEA(IDI_APP));
    EXPECT_NE(icon, nullptr);
    EXPECT_EQ(LoadIconA(module, MAKEINTRESOURCEA(IDI_APP)), icon);
    EXPECT_EQ(LoadIconA(module, MAKEINTRESOURCEA(4321)), nullptr);
}

// Each size its own: a big icon leaves the small one unset, and the small one is kept apart.
TEST(Icons, TheDialogKeepsItsBigAndSmallIcons) {
    HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_APP));
    LRESULT previous = -1, kept = 0, smallBefore = -1, previousSmall = -1, keptSmall = 0;
    conformance::DialogScript script;
    script.steps = {[&](HWND hDlg) {
        previous = SendMessageA(hDlg, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        kept = SendMessageA(hDlg, WM_GETICON, ICON_BIG, 0);
        smallBefore = SendMessageA(hDlg, WM_GETICON, ICON_SMALL, 0);
        previousSmall = SendMessageA(hDlg, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
        keptSmall = SendMessageA(hDlg, WM_GETICON, ICON_SMALL, 0);
    }};
    conformance::DialogLog log;
    conformance::RunKeyConfigTemplate(script, log);
    EXPECT_EQ(previous, 0);
    EXPECT_EQ(kept, reinterpret_cast<LRESULT>(icon));
    EXPECT_EQ(smallBefore, 0);
    EXPECT_EQ(previousSmall, 0);
    EXPECT_EQ(keptSmall, reinterpret_cast<LRESULT>(icon));
}

TEST(Cursor, ShowCursorReturnsTheNewDisplayCount) {
    int shown = ShowCursor(TRUE);
    EXPECT_EQ(ShowCursor(TRUE), shown + 1);
    EXPECT_EQ(ShowCursor(FALSE), shown);
    EXPECT_EQ(ShowCursor(FALSE), shown - 1);
    ShowCursor(TRUE);
}

} // namespace
