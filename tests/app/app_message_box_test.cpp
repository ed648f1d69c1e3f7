// The warning box, windowed and over a full-screen display.
#include <gtest/gtest.h>

#include "app/app_message_box.h"
#include "app/app_state.h"
#include "platform/user/user_driver.h"
#include "platform/common/platform_reset.h"
#include "platform/ddraw/ddraw_driver.h"

namespace {

namespace driver = platform::driver;

class AppMessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver::ResetPlatform();
        AppState = APP_STATE();
        AppState.hMainWnd = reinterpret_cast<HWND>(0x5678);
        pDisplay = driver::CreateVirtualDirectDraw();
        driver::SetMessageBoxAutoAnswer(IDCANCEL);
    }
    void TearDown() override {
        AppState = APP_STATE();
        EXPECT_EQ(pDisplay->Release(), 0u);
    }

    IDirectDraw7* pDisplay = nullptr;
};

TEST_F(AppMessageBoxTest, WithoutAFullScreenDisplayItIsAPlainBox) {
    // Text, caption and type go to the box as given.
    struct Case {
        bool display;
        BYTE fullScreen;
        const char* caption;
        UINT type;
    } cases[] = {
        {false, 0, nullptr, MB_ICONWARNING}, {true, 0, "題", MB_OK}, {false, 1, nullptr, MB_OK}};
    for (const Case& c : cases) {
        driver::ClearMessageBoxes();
        driver::SetCursorDisplayCount(-1);
        AppState.pDirectDraw = c.display ? pDisplay : nullptr;
        AppState.bFullScreen = c.fullScreen;

        EXPECT_EQ(AppMessageBox("失敗", c.caption, c.type), IDCANCEL);

        ASSERT_EQ(driver::MessageBoxesShown().size(), 1u);
        const driver::MessageBoxRecord& box = driver::MessageBoxesShown()[0];
        EXPECT_EQ(box.owner, AppState.hMainWnd);
        EXPECT_EQ(box.text, "失敗");
        EXPECT_EQ(box.captionIsNull, c.caption == nullptr);
        EXPECT_EQ(box.caption, c.caption == nullptr ? "" : c.caption);
        EXPECT_EQ(box.type, c.type);
        EXPECT_EQ(box.cursorCountWhileShown, -1) << "ShowCursor is not called";
        EXPECT_EQ(driver::CursorDisplayCount(), -1);
        EXPECT_EQ(driver::FlipToGDISurfaceCount(), 0);
    }
}

TEST_F(AppMessageBoxTest, OverAFullScreenDisplayTheCursorAndDesktopComeBackForTheBox) {
    struct Case {
        int before, whileShown, after;
    } cases[] = {{-1, 0, -1}, {0, 1, -1}, {-3, -1, -2}};
    AppState.pDirectDraw = pDisplay;
    AppState.bFullScreen = 1;
    for (const Case& c : cases) {
        driver::ClearMessageBoxes();
        driver::SetCursorDisplayCount(c.before);
        int flips = driver::FlipToGDISurfaceCount();
        size_t boxesAtFlip = 99;
        int cursorAtFlip = 99;
        driver::OnFlipToGDISurface([&] {
            boxesAtFlip = driver::MessageBoxesShown().size();
            cursorAtFlip = driver::CursorDisplayCount();
        });

        EXPECT_EQ(AppMessageBox("失敗", "題", MB_OK), IDCANCEL);

        ASSERT_EQ(driver::MessageBoxesShown().size(), 1u);
        const driver::MessageBoxRecord& box = driver::MessageBoxesShown()[0];
        EXPECT_EQ(box.owner, AppState.hMainWnd);
        EXPECT_EQ(box.caption, "題");
        EXPECT_EQ(box.cursorCountWhileShown, c.whileShown) << c.before;
        EXPECT_EQ(driver::CursorDisplayCount(), c.after) << c.before;
        EXPECT_EQ(driver::FlipToGDISurfaceCount(), flips + 1);
        EXPECT_EQ(boxesAtFlip, 0u) << "the desktop surface comes back before the box";
        EXPECT_EQ(cursorAtFlip, c.whileShown);
    }
}

TEST_F(AppMessageBoxTest, FailingFlipDoesNotStopTheBox) {
    AppState.pDirectDraw = pDisplay;
    AppState.bFullScreen = 1;
    driver::SetFlipToGDISurfaceResult(E_FAIL);
    EXPECT_EQ(AppMessageBox("失敗", nullptr, MB_ICONWARNING), IDCANCEL);
    EXPECT_EQ(driver::MessageBoxesShown().size(), 1u);
}

} // namespace
