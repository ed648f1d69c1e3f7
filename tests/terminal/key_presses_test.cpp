#include "platform/terminal/key_presses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/common/platform_reset.h"
#include "platform/dinput/dinput_world.h"

namespace {

using platform::terminal::KeyOfCharacter;
using platform::terminal::kKeyHoldTime;
using platform::terminal::NextKeyRelease;
using platform::terminal::PressKey;
using platform::terminal::QueueKeys;
using platform::terminal::ReleaseAllKeys;
using platform::terminal::ReleaseKeysDueBy;
using platform::terminal::TakeKeyDue;
using platform::terminal::TerminalKey;

const DWORD kPollPeriod = 10;

std::vector<TerminalKey> KeysOf(const std::string& typed) {
    std::vector<TerminalKey> keys;
    for (char c : typed)
        keys.push_back(KeyOfCharacter(static_cast<unsigned char>(c)));
    return keys;
}

class KeyPresses : public ::testing::Test {
protected:
    void SetUp() override { platform::driver::ResetPlatform(); }
    void TearDown() override { platform::driver::ResetPlatform(); }

    static bool Down(int scanCode) {
        return (platform::dinput::TheWorld().keyboard[scanCode] & 0x80) != 0;
    }

    // Runs the front end's turns against a poll every 10 ms, as the capture's timer: at each
    // turn the keys due go down, then the next tick polls. Returns what each poll found newly
    // pressed, polls that found nothing left out, as the characters typed.
    std::vector<std::string> NewKeysPerPoll(const std::string& typed) {
        QueueKeys(KeysOf(typed));
        bool before[256] = {};
        std::vector<std::string> polls;
        for (DWORD now = 1000; now < 1000 + 40 * kPollPeriod; now += kPollPeriod) {
            ReleaseKeysDueBy(now);
            TerminalKey key;
            while (TakeKeyDue(now, true, now + kPollPeriod, key))
                PressKey(key, now);
            std::string found;
            for (int scanCode = 0; scanCode < 256; ++scanCode) {
                if (Down(scanCode) && !before[scanCode])
                    for (char c : typed)
                        if (KeyOfCharacter(static_cast<unsigned char>(c)).scanCode == scanCode) {
                            found += c;
                            break;
                        }
                before[scanCode] = Down(scanCode);
            }
            if (!found.empty())
                polls.push_back(found);
        }
        return polls;
    }
};

TEST_F(KeyPresses, KeysOfOneReadGoDownOneAfterAnotherEachSeenByAPollOfItsOwn) {
    const char* const pastes[] = {"zxcvbnm,", "zzz", "zxzx"};
    for (const char* paste : pastes) {
        SCOPED_TRACE(paste);
        std::vector<std::string> expected;
        for (const char* c = paste; *c != 0; ++c)
            expected.push_back(std::string(1, *c));
        EXPECT_EQ(NewKeysPerPoll(paste), expected);
        ReleaseAllKeys();
    }
}

TEST_F(KeyPresses, WithoutATimerNobodyPollsAndEveryKeyInLineGoesAtOnce) {
    QueueKeys(KeysOf("ab"));
    TerminalKey key;
    ASSERT_TRUE(TakeKeyDue(0, false, 0, key));
    EXPECT_EQ(key.scanCode, DIK_A);
    ASSERT_TRUE(TakeKeyDue(0, false, 0, key));
    EXPECT_EQ(key.scanCode, DIK_B);
    EXPECT_FALSE(TakeKeyDue(0, false, 0, key));
}

TEST_F(KeyPresses, ReleasingAllKeysDropsTheKeysInLine) {
    QueueKeys(KeysOf("ab"));
    ReleaseAllKeys();
    TerminalKey key;
    EXPECT_FALSE(TakeKeyDue(0, false, 0, key));
}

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
    platform::driver::ResetPlatform();
    DWORD due = 0;
    EXPECT_FALSE(NextKeyRelease(due));
    EXPECT_FALSE(Down(DIK_A));
}

} // namespace
