// Rebuilding the input system from scratch.
#include "tests/common/input_fixture.h"

namespace input_test {
namespace {

class RebuildTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        AppState.hMainWnd = MainWindow();
    }
};

TEST_F(RebuildTest, ReleasesEverythingInOrderThenCreatesInTheForeground) {
    AddPads(2);
    Created();
    ASSERT_TRUE(pInput->Rebuild());
    Texts calls = driver::DiCallTexts();
    calls.resize(7);
    EXPECT_EQ(calls, (Texts{"pad 0: Unacquire()", "pad 0: Release()", "pad 1: Unacquire()",
                            "pad 1: Release()", "keyboard: Unacquire()", "keyboard: Release()",
                            "the DirectInput object: Release()"}));
    EXPECT_EQ(
        driver::DiCallTexts(DiMethod::EnumDevices),
        Texts{"the DirectInput object: EnumDevices(DIDEVTYPE_JOYSTICK, DIEDFL_ATTACHEDONLY)"});
    EXPECT_TRUE(driver::DebugTraces().empty());
    EXPECT_EQ(pInput->GetPadCount(), 2u);
}

TEST_F(RebuildTest, RepeatedRebuildsFindTheSamePads) {
    AddPads(3);
    Created();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(pInput->Rebuild());
        EXPECT_EQ(pInput->GetPadCount(), 3u);
        EXPECT_EQ(driver::LiveDiObjects().size(), 5u) << "nothing piles up";
    }
}

TEST_F(RebuildTest, AfterAFailedCreationOnlyCreates) {
    driver::InjectFault(DiTarget::DirectInput(), DiMethod::DirectInputCreateEx, DIERR_GENERIC);
    ASSERT_FALSE(pInput->Create(nullptr));
    driver::ClearDiCalls();
    ASSERT_TRUE(pInput->Rebuild());
    EXPECT_EQ(driver::DiCallTexts().front(),
              "the DirectInput object: DirectInputCreateEx(0x0700, IID_IDirectInput7A)");
    EXPECT_TRUE(driver::DiCallTexts(DiMethod::Release).empty());
}

TEST_F(RebuildTest, KeepsTheKeyMapReadAtStartUp) {
    WriteBytes("sample.cfg", "[KEYBOARD]\nUp=17\n");
    Created("sample.cfg");
    WriteBytes("sample.cfg", "[KEYBOARD]\nUp=99\n");
    ASSERT_TRUE(pInput->Rebuild());
    EXPECT_EQ(pInput->keyboardKeyMap[0], 17);
}

// The sample host has no main window, and DirectInput grants foreground access only to a
// window, so a rebuild there fails at the keyboard's cooperative level.
TEST_F(RebuildTest, WithoutAMainWindowFailsAtTheKeyboardsMode) {
    AppState.hMainWnd = nullptr;
    Created();
    EXPECT_FALSE(pInput->Rebuild());
    EXPECT_EQ(Boxes(), Texts{"キーボードのモード設定に失敗しました。"});
    EXPECT_EQ(pInput->pKeyboard, nullptr);
    EXPECT_TRUE(driver::LiveDiObjects().empty());
}

// The background rebuild needs no window: the start-up creation's mode, the attached pads.
TEST_F(RebuildTest, InTheBackgroundGoesWithoutAMainWindow) {
    AppState.hMainWnd = nullptr;
    AddPads(2);
    int detached = driver::AddPad();
    Created();
    driver::DetachPad(detached);
    ASSERT_TRUE(pInput->RebuildInBackground());
    EXPECT_EQ(driver::DiCallTexts(DiMethod::SetCooperativeLevel),
              (Texts{"keyboard: SetCooperativeLevel(null, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND)",
                     "pad 0: SetCooperativeLevel(null, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND)",
                     "pad 1: SetCooperativeLevel(null, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND)"}));
    EXPECT_EQ(
        driver::DiCallTexts(DiMethod::EnumDevices),
        Texts{"the DirectInput object: EnumDevices(DIDEVTYPE_JOYSTICK, DIEDFL_ATTACHEDONLY)"});
    EXPECT_EQ(pInput->GetPadCount(), 2u);
    EXPECT_TRUE(driver::DebugTraces().empty());
    EXPECT_TRUE(Boxes().empty());
    driver::SetKeyboardKey(DIK_W, true);
    KeyboardState keys = {};
    pInput->ReadKeyboard(keys);
    EXPECT_EQ(keys[DIK_W], 0x80);
}

} // namespace
} // namespace input_test
