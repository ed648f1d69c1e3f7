// The interface a front end drives the modal loops through: its idle call, the change
// notice, the window tree it draws from and the user input it delivers.
#include <gtest/gtest.h>

#include "platform/common/platform_reset.h"
#include "platform/platform.h"
#include "platform/user/front_end_hook.h"
#include "platform/user/user_input.h"
#include "platform/kernel/virtual_clock.h"
#include "platform/user/window_view.h"
#include "res/resource.h"

namespace {

namespace ui = platform::ui;

int boxAnswer = 0;

INT_PTR CALLBACK Procedure(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDB_INIT)
        boxAnswer = MessageBoxA(nullptr, "初期化しますか？", nullptr, MB_OKCANCEL);
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL)
        EndDialog(hDlg, IDCANCEL);
    return message == WM_INITDIALOG;
}

ui::WindowView View(HWND hWnd) {
    ui::WindowView view{};
    EXPECT_TRUE(ui::ViewWindow(hWnd, view));
    return view;
}

// A front end that looks at the tree on each idle call and answers with a user's input.
struct FakeFrontEnd {
    int idleCalls = 0;
    int changes = 0;
    std::vector<ui::WindowView> dialogControls;
    ui::WindowView dialog{}, box{};
    std::vector<ui::WindowView> boxControls;

    bool Idle() {
        platform::AdvanceVirtualTimeTo(platform::VirtualNow() + 10);
        std::vector<HWND> windows = ui::TopLevelWindows();
        HWND hTop = windows.back();
        switch (++idleCalls) {
        case 1: // the dialog is up: click 初期化
            dialog = View(hTop);
            for (HWND hChild : ui::ChildWindows(hTop))
                dialogControls.push_back(View(hChild));
            ui::PostClick(GetDlgItem(hTop, IDB_INIT));
            return true;
        case 2: // the box is up: Enter answers its default button
            box = View(hTop);
            for (HWND hChild : ui::ChildWindows(hTop))
                boxControls.push_back(View(hChild));
            ui::PostKeyDown(DIK_RETURN);
            return true;
        case 3: // back in the dialog: Esc closes it
            ui::PostKeyDown(DIK_ESCAPE);
            return true;
        }
        return false;
    }
};

class FrontEndHook : public testing::Test {
protected:
    void SetUp() override {
        platform::driver::ResetPlatform();
        boxAnswer = 0;
    }
    void TearDown() override { ui::InstallFrontEnd(nullptr); }
};

TEST_F(FrontEndHook, AFrontEndSeesTheTreeAndDrivesTheLoops) {
    FakeFrontEnd frontEnd;
    ui::FrontEnd hook{[](void* p) { return static_cast<FakeFrontEnd*>(p)->Idle(); },
                      [](void* p) { ++static_cast<FakeFrontEnd*>(p)->changes; }, &frontEnd};
    ui::InstallFrontEnd(&hook);
    INT_PTR result =
        DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_KEYCONFIG), nullptr, Procedure, 0);

    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(frontEnd.idleCalls, 3);
    EXPECT_GT(frontEnd.changes, 0);
    EXPECT_EQ(boxAnswer, IDOK);

    EXPECT_EQ(frontEnd.dialog.kind, platform::WindowKind::Dialog);
    EXPECT_EQ(frontEnd.dialog.text, "VQ キーコンフィグ");
    EXPECT_EQ(frontEnd.dialog.fontFace, "ＭＳ Ｐゴシック");
    EXPECT_EQ(frontEnd.dialog.pointSize, 9);
    EXPECT_EQ(frontEnd.dialog.cx, 239);
    EXPECT_EQ(frontEnd.dialog.cy, 119);
    EXPECT_TRUE(frontEnd.dialog.bVisible);
    ASSERT_EQ(frontEnd.dialogControls.size(), 30u);
    const ui::WindowView& ok = frontEnd.dialogControls[0];
    EXPECT_EQ(std::string(ok.className), "Button");
    EXPECT_TRUE(ok.bFocused);
    EXPECT_TRUE(ok.bDefaultButton);
    EXPECT_EQ(ok.x, 150);
    EXPECT_EQ(ok.y, 100);
    EXPECT_EQ(std::string(frontEnd.dialogControls[2].className), "SysTabControl32");
    EXPECT_EQ(frontEnd.dialogControls[29].text, "プレイヤー5");

    EXPECT_EQ(frontEnd.box.kind, platform::WindowKind::MessageBox);
    EXPECT_EQ(frontEnd.box.text, "エラー") << "a null caption";
    ASSERT_EQ(frontEnd.boxControls.size(), 3u);
    EXPECT_EQ(frontEnd.boxControls[0].text, "初期化しますか？");
    EXPECT_EQ(frontEnd.boxControls[1].text, "OK");
    EXPECT_TRUE(frontEnd.boxControls[1].bFocused);
    EXPECT_TRUE(frontEnd.boxControls[1].bDefaultButton);
    EXPECT_EQ(frontEnd.boxControls[2].text, "キャンセル");
}

} // namespace
