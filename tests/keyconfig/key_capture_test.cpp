// A game's own screen capturing one input without the dialog (CKeyCapture), by the dialog's
// rules: a table of what happens on the devices between Start and a poll, and what the poll
// reports.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "app/app_state.h"
#include "input/cinput.h"
#include "keyconfig/key_capture.h"
#include "platform/common/platform_reset.h"
#include "platform/common/recording.h"
#include "platform/dinput/dinput_driver.h"
#include "tests/common/story_name.h"
#include "tests/common/heap_hooks.h"
#include "tests/common/key_assign_compare.h"
#include "tests/keyconfig/keyconfig_dialog_fixture.h"

namespace {

namespace driver = platform::driver;

struct CaptureCase {
    const char* story;
    int pads;
    std::function<void()> beforeStart; // held when the capture starts
    std::function<void()> beforePoll;  // what changes before the first poll
    KeyCaptureStatus status;
    KeyAssign assign; // when captured or cleared
    const char* label;
    bool bReadHat;
};

const KeyAssign NONE = {KEYASSIGN_UNDEF, KEYASSIGN_UNDEF};

auto Key(int scanCode) {
    return [scanCode] { driver::SetKeyboardKey(scanCode, true); };
}
auto Keys(int a, int b) {
    return [a, b] {
        driver::SetKeyboardKey(a, true);
        driver::SetKeyboardKey(b, true);
    };
}
auto Button(int pad, int button) {
    return [pad, button] { driver::SetPadButton(pad, button, true); };
}
void Nothing() {}

const CaptureCase kCases[] = {
    {"a new key", 0, Nothing, Key(DIK_Z), KEYCAPTURE_CAPTURED, {-1, DIK_Z}, "Z", false},
    {"a key held at the start does not count", 0, Key(DIK_RETURN), Nothing, KEYCAPTURE_WAITING,
     NONE, "", false},
    {"a held key does not hide a new one",
     0,
     Key(DIK_RETURN),
     Key(DIK_X),
     KEYCAPTURE_CAPTURED,
     {-1, DIK_X},
     "X",
     false},
    {"two keys in one poll: the lower scan code",
     0,
     Nothing,
     Keys(DIK_X, DIK_Q),
     KEYCAPTURE_CAPTURED,
     {-1, DIK_Q},
     "Q",
     false},
    {"Esc clears",
     0,
     Nothing,
     Key(DIK_ESCAPE),
     KEYCAPTURE_CLEARED,
     {-1, KEYASSIGN_UNDEF},
     "UNDEF",
     false},
    {"Tab is not captured", 0, Nothing, Key(DIK_TAB), KEYCAPTURE_WAITING, NONE, "", false},
    {"Tab and Z in one poll: the scan ends at Tab", 0, Nothing, Keys(DIK_Z, DIK_TAB),
     KEYCAPTURE_WAITING, NONE, "", false},
    {"a pad button", 2, Nothing, Button(1, 2), KEYCAPTURE_CAPTURED, {1, 2}, "PAD2:Btn[3]", false},
    {"a button held at the start does not count", 1, Button(0, 0), Nothing, KEYCAPTURE_WAITING,
     NONE, "", false},
    {"the keyboard before the pads",
     1,
     Nothing,
     [] {
         driver::SetPadButton(0, 0, true);
         driver::SetKeyboardKey(DIK_P, true);
     },
     KEYCAPTURE_CAPTURED,
     {-1, DIK_P},
     "P",
     false},
    {"pad by pad: the first pad's button before the second's",
     2,
     Nothing,
     [] {
         driver::SetPadButton(1, 0, true);
         driver::SetPadButton(0, 7, true);
     },
     KEYCAPTURE_CAPTURED,
     {0, 7},
     "PAD1:Btn[8]",
     false},
    {"a pad's button before its directions",
     1,
     Nothing,
     [] {
         driver::SetPadAxes(0, driver::kPadAxisRawMin, driver::kPadAxisRawCentre);
         driver::SetPadButton(0, 5, true);
     },
     KEYCAPTURE_CAPTURED,
     {0, 5},
     "PAD1:Btn[6]",
     false},
    {"left before up",
     1,
     Nothing,
     [] { driver::SetPadAxes(0, driver::kPadAxisRawMin, driver::kPadAxisRawMin); },
     KEYCAPTURE_CAPTURED,
     {0, PAD_DIR_LEFT},
     "PAD1:←",
     false},
    {"right before down",
     1,
     Nothing,
     [] { driver::SetPadAxes(0, driver::kPadAxisRawMax, driver::kPadAxisRawMax); },
     KEYCAPTURE_CAPTURED,
     {0, PAD_DIR_RIGHT},
     "PAD1:→",
     false},
    {"down",
     1,
     Nothing,
     [] { driver::SetPadAxes(0, driver::kPadAxisRawCentre, driver::kPadAxisRawMax); },
     KEYCAPTURE_CAPTURED,
     {0, PAD_DIR_DOWN},
     "PAD1:↓",
     false},
    {"the hat when the game turned it on",
     1,
     Nothing,
     [] { driver::SetPadHat(0, 0); },
     KEYCAPTURE_CAPTURED,
     {0, PAD_DIR_UP},
     "PAD1:↑",
     true},
    {"no hat when it is off", 1, Nothing, [] { driver::SetPadHat(0, 0); }, KEYCAPTURE_WAITING, NONE,
     "", false},
    {"no pads: a key", 0, Nothing, Key(DIK_A), KEYCAPTURE_CAPTURED, {-1, DIK_A}, "A", false},
};

// A fresh platform and an input system over the virtual devices, created by each test.
class KeyCapture : public ::testing::Test {
protected:
    void SetUp() override {
        driver::ResetPlatform();
        std::memset(&AppState, 0, sizeof AppState);
        AppState.hInstance = GetModuleHandleA(nullptr);
    }

    CInput input;
    CKeyCapture capture;
};

class KeyCaptureRules : public KeyCapture, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(KeyCaptureRules, TheFirstPollAfterTheChange) {
    const CaptureCase& c = GetParam();
    for (int i = 0; i < c.pads; ++i)
        driver::AddPad();
    input.bReadHat = c.bReadHat;
    ASSERT_TRUE(input.Create(nullptr));
    c.beforeStart();
    ASSERT_TRUE(capture.Start(&input, 3, 5));
    EXPECT_EQ(capture.Poll(&input), KEYCAPTURE_WAITING) << "nothing changed yet";
    c.beforePoll();
    EXPECT_EQ(capture.Poll(&input), c.status);
    if (c.status == KEYCAPTURE_WAITING) {
        EXPECT_TRUE(capture.IsWaiting());
        // Still held at the next poll: used up, never captured later.
        EXPECT_EQ(capture.Poll(&input), KEYCAPTURE_WAITING);
        return;
    }
    EXPECT_EQ(capture.assign, c.assign);
    EXPECT_EQ(std::string(capture.szLabel), c.label);
    EXPECT_EQ(capture.setting, 3);
    EXPECT_EQ(capture.slot, 5);
    EXPECT_FALSE(capture.IsWaiting());
    EXPECT_EQ(capture.Poll(&input), KEYCAPTURE_IDLE) << "reported once";
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyCaptureRules, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return StoryName(info.param.story); });

// The press that chose the menu item must be released and pressed again to count.
TEST_F(KeyCapture, AKeyHeldAtTheStartCountsOncePressedAgain) {
    ASSERT_TRUE(input.Create(nullptr));
    driver::SetKeyboardKey(DIK_RETURN, true);
    ASSERT_TRUE(capture.Start(&input, 0, 0));
    EXPECT_EQ(capture.Poll(&input), KEYCAPTURE_WAITING);
    driver::SetKeyboardKey(DIK_RETURN, false);
    EXPECT_EQ(capture.Poll(&input), KEYCAPTURE_WAITING);
    driver::SetKeyboardKey(DIK_RETURN, true);
    EXPECT_EQ(capture.Poll(&input), KEYCAPTURE_CAPTURED);
    EXPECT_EQ(capture.assign, (KeyAssign{-1, DIK_RETURN}));
    EXPECT_EQ(std::string(capture.szLabel), "Enter");
}

TEST_F(KeyCapture, IdleUntilStartedAndAfterACancel) {
    ASSERT_TRUE(input.Create(nullptr));
    driver::SetKeyboardKey(DIK_Z, true);
    EXPECT_EQ(capture.Poll(&input), KEYCAPTURE_IDLE);
    driver::SetKeyboardKey(DIK_Z, false);
    ASSERT_TRUE(capture.Start(&input, 0, 0));
    capture.Cancel();
    driver::SetKeyboardKey(DIK_Z, true);
    EXPECT_EQ(capture.Poll(&input), KEYCAPTURE_IDLE);
    EXPECT_EQ(capture.assign, (KeyAssign{KEYASSIGN_UNDEF, KEYASSIGN_UNDEF}));
}

TEST_F(KeyCapture, BadArgumentsAreRefusedAndChangeNothing) {
    ASSERT_TRUE(input.Create(nullptr));
    ASSERT_TRUE(capture.Start(&input, 8, 7));
    const struct {
        CInput* pInput;
        int setting, slot;
    } refused[] = {
        {nullptr, 0, 0}, {&input, -1, 0}, {&input, 9, 0}, {&input, 0, -1}, {&input, 0, 8}};
    for (const auto& r : refused) {
        EXPECT_FALSE(capture.Start(r.pInput, r.setting, r.slot)) << r.setting << " " << r.slot;
        EXPECT_EQ(capture.setting, 8);
        EXPECT_EQ(capture.slot, 7);
        EXPECT_TRUE(capture.IsWaiting());
    }
    driver::SetKeyboardKey(DIK_Z, true);
    EXPECT_EQ(capture.Poll(nullptr), KEYCAPTURE_NO_INPUT);
    EXPECT_TRUE(capture.IsWaiting());
    EXPECT_EQ(capture.Poll(&input), KEYCAPTURE_CAPTURED);
}

// Pads at or beyond the count at the start are never read; a pad gone since (CInput rebuilt
// with fewer pads) reads as nothing, and the others go on.
TEST_F(KeyCapture, PadsAddedOrRemovedMeanwhile) {
    driver::AddPad();
    driver::AddPad();
    ASSERT_TRUE(input.Create(nullptr));
    ASSERT_TRUE(capture.Start(&input, 0, 0));
    // Rebuilt in the foreground, attached pads only (which needs a window): pad 1 is gone.
    KeyConfigDialogRunner window;
    ASSERT_TRUE(window.Run([&](HWND hDlg) {
        AppState.hMainWnd = hDlg;
        driver::DetachPad(1);
        ASSERT_TRUE(input.Rebuild());
        ASSERT_EQ(input.GetPadCount(), 1u);
        driver::SetPadButton(1, 3, true);
        EXPECT_EQ(capture.Poll(&input), KEYCAPTURE_WAITING);
        driver::SetPadButton(0, 3, true);
        EXPECT_EQ(capture.Poll(&input), KEYCAPTURE_CAPTURED);
        EXPECT_EQ(capture.assign, (KeyAssign{0, 3}));

        // Pad 1 back after a start with one pad: not read.
        driver::SetPadButton(0, 3, false);
        driver::SetPadButton(1, 3, false);
        ASSERT_TRUE(capture.Start(&input, 0, 0));
        driver::AttachPad(1);
        ASSERT_TRUE(input.Rebuild());
        ASSERT_EQ(input.GetPadCount(), 2u);
        EXPECT_EQ(capture.Poll(&input), KEYCAPTURE_WAITING);
        driver::SetPadButton(1, 3, true);
        EXPECT_EQ(capture.Poll(&input), KEYCAPTURE_WAITING);
    }));
}

// With recording off, as in a program nobody tests, neither a poll nor a start allocates.
TEST_F(KeyCapture, APollWithSixteenPadsAllocatesNothing) {
    for (int i = 0; i < MAX_TRACKED_PADS; ++i)
        driver::AddPad();
    ASSERT_TRUE(input.Create(nullptr));
    driver::StopRecording();
    auto allocationsOf = [](const std::function<void()>& work) {
        std::size_t before = heap_hooks::AllocationCount();
        work();
        return heap_hooks::AllocationCount() - before;
    };
    EXPECT_EQ(allocationsOf([&] { ASSERT_TRUE(capture.Start(&input, 0, 0)); }), 0u);
    EXPECT_EQ(allocationsOf([&] { EXPECT_EQ(capture.Poll(&input), KEYCAPTURE_WAITING); }), 0u);
    for (int pad = 0; pad < MAX_TRACKED_PADS; ++pad)
        driver::SetPadAxes(pad, driver::kPadAxisRawMin, driver::kPadAxisRawMax);
    EXPECT_EQ(allocationsOf([&] { EXPECT_EQ(capture.Poll(&input), KEYCAPTURE_CAPTURED); }), 0u)
        << "new directions on every pad";
    capture.Start(&input, 0, 0);
    driver::SetPadButton(MAX_TRACKED_PADS - 1, 31, true);
    EXPECT_EQ(allocationsOf([&] { EXPECT_EQ(capture.Poll(&input), KEYCAPTURE_CAPTURED); }), 0u)
        << "a new button on the last pad";
    EXPECT_EQ(std::string(capture.szLabel), "PAD16:Btn[32]");
}

} // namespace
