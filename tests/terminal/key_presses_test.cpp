#include "platform/terminal/key_presses.h"

#include <gtest/gtest.h>

#include "platform/kernel/platform_reset.h"
#include "platform/dinput/dinput_world.h"

namespace {

using standin::terminal::kKeyHoldTime;
using standin::terminal::NextKeyRelease;
using standin::terminal::PressKey;
using standin::terminal::ReleaseKeysDueBy;
using standin::terminal::TerminalKey;

class KeyPresses : public ::testing::Test {
protected:
    void SetUp() override { standin::driver::ResetPlatform(); }
    void TearDown() override { standin::driver::ResetPlatform(); }

    static bool Down(int scanCode) {
        return (standin::dinput::TheWorld().keyboard[scanCode] & 0x80) != 0;
    }
};

TEST_F(KeyPresses, TheDirectInputKeyboardHoldsAPressUntilTheHoldTimeHasPassed) {
    PressKey(TerminalKey{DIK_Z, false, false, false}, 1000);
    EXPECT_TRUE(Down(DIK_Z));
    DWORD due = 0;
    ASSERT_TRUE(NextKeyRelease(due));
    EXPECT_EQ(due, 1000 + kKeyHoldTime);

    ReleaseKeysDueBy(due - 1);
    EXPECT_TRUE(Down(DIK_Z));
    ReleaseKeysDueBy(due);
    EXPECT_FALSE(Down(DIK_Z));
    EXPECT_FALSE(NextKeyRelease(due));
}

TEST_F(KeyPresses, ARepeatedPressKeepsTheKeyDownFromTheLastPressOn) {
    PressKey(TerminalKey{DIK_UP, false, false, false}, 1000);
    PressKey(TerminalKey{DIK_UP, false, false, false}, 1030); // the terminal's key repeat
    ReleaseKeysDueBy(1000 + kKeyHoldTime);
    EXPECT_TRUE(Down(DIK_UP));
    ReleaseKeysDueBy(1030 + kKeyHoldTime);
    EXPECT_FALSE(Down(DIK_UP));
}

TEST_F(KeyPresses, ModifiersFoldedIntoTheKeyDoNotReachDirectInput) {
    PressKey(TerminalKey{DIK_TAB, true, true, true}, 0);
    EXPECT_TRUE(Down(DIK_TAB));
    EXPECT_FALSE(Down(DIK_LSHIFT));
    EXPECT_FALSE(Down(DIK_LCONTROL));
    EXPECT_FALSE(Down(DIK_LMENU));
}

TEST_F(KeyPresses, APlatformResetForgetsTheKeysHeld) {
    PressKey(TerminalKey{DIK_A, false, false, false}, 0);
    standin::driver::ResetPlatform();
    DWORD due = 0;
    EXPECT_FALSE(NextKeyRelease(due));
    EXPECT_FALSE(Down(DIK_A));
}

} // namespace
