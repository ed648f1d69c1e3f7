// Keys pressed while the dialog runs, as the capture stores them.
#include <cctype>
#include <vector>

#include "tests/common/story_name.h"
#include "tests/keyconfig/entry_fixture.h"

namespace {

using CaptureKeyboard = KeyConfigEntryTest;

struct KeyCase {
    const char* story;
    int scanCode;
    KeyAssign stored;
    const char* label;
};

const KeyCase kKeyCases[] = {
    {"a letter", DIK_Z, {-1, DIK_Z}, "Z"},
    {"Enter, an ordinary key for the capture", DIK_RETURN, {-1, DIK_RETURN}, "Enter"},
    {"a key without a name", 84, {-1, 84}, ""},
    {"the yen key", 125, {-1, 125}, "\x5C"},
    {"Esc seen by DirectInput first", DIK_ESCAPE, {-1, KEYASSIGN_UNDEF}, "UNDEF"},
};

class CaptureKeyTest : public KeyConfigEntryTest, public ::testing::WithParamInterface<KeyCase> {};

// The key reaches DirectInput only: what the capture does with it, whatever the dialog
// manager would do.
TEST_P(CaptureKeyTest, KeyIntoUpStoresItAndMovesToDown) {
    const KeyCase& c = GetParam();
    int scanCode = c.scanCode;
    scenario.Focus(IDC_ASSIGN_UP)
        .Do([scanCode] { platform::driver::SetKeyboardKey(scanCode, true); })
        .Ticks(1)
        .Check([&c](const CDialogView& dialog) {
            EXPECT_EQ(WorkingSlot(0, 0), c.stored) << c.story;
            EXPECT_EQ(Label(dialog, 0), c.label) << c.story;
            EXPECT_EQ(dialog.FocusId(), IDC_ASSIGN_DOWN) << c.story;
        })
        .Do([scanCode] { platform::driver::SetKeyboardKey(scanCode, false); })
        .Click(IDB_CANCEL);
    RunEntry();
}

INSTANTIATE_TEST_SUITE_P(Keys, CaptureKeyTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return StoryName(info.param.story); });

TEST_F(CaptureKeyboard, EightKeysFillTheSettingAndOkTakesTheDefaultLook) {
    const int keys[SLOT_COUNT] = {DIK_W, DIK_S, DIK_A, DIK_D, DIK_J, DIK_K, DIK_L, DIK_I};
    scenario.Focus(IDC_ASSIGN_UP);
    for (int key : keys)
        scenario.TapKey(key).Ticks(1);
    scenario
        .Check([](const CDialogView& dialog) {
            const char* const labels[SLOT_COUNT] = {"W", "S", "A", "D", "J", "K", "L", "I"};
            for (int k = 0; k < SLOT_COUNT; ++k)
                EXPECT_EQ(Label(dialog, k), labels[k]);
            EXPECT_EQ(dialog.FocusId(), IDB_OK);
            EXPECT_EQ(dialog.DefaultButtonId(), IDB_OK);
            EXPECT_EQ(dialog.Style(IDB_OK) & BS_TYPEMASK, DWORD(BS_DEFPUSHBUTTON));
        })
        .TapKey(DIK_Q) // the focus is on OK: stored nowhere
        .Check([](const CDialogView&) {
            EXPECT_EQ(WorkingSlot(0, 7), (KeyAssign{-1, DIK_I}));
        })
        .Click(IDB_CANCEL);
    RunEntry();
}

// After the last slot OK is given the default look even when another button had taken it.
TEST_F(CaptureKeyboard, AfterTheLastSlotOkGetsTheDefaultLookBack) {
    scenario
        .Focus(IDB_INIT) // a push button reached by the user takes the default look
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(dialog.Style(IDB_OK) & BS_TYPEMASK, DWORD(BS_PUSHBUTTON));
        })
        .Do([] { SetFocus(GetDlgItem(pCConfig->hDlg, IDC_ASSIGN_BTN4)); })
        .TapKey(DIK_N)
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(dialog.FocusId(), IDB_OK);
            EXPECT_EQ(dialog.Style(IDB_OK) & BS_TYPEMASK, DWORD(BS_DEFPUSHBUTTON));
        })
        .Click(IDB_CANCEL);
    RunEntry();
}

TEST_F(CaptureKeyboard, TabChangesNothingAndTheDialogManagerMovesTheFocus) {
    scenario.Focus(IDC_ASSIGN_UP)
        .PressKey(DIK_TAB, SeenFirstBy::DirectInput)
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(WorkingSlot(0, 0), (KeyAssign{-1, DIK_UP}));
            EXPECT_EQ(Label(dialog, 0), "↑");
            EXPECT_EQ(dialog.FocusId(), IDC_ASSIGN_DOWN); // moved by the dialog manager
        })
        .ReleaseKey(DIK_TAB)
        .Click(IDB_CANCEL);
    RunEntry();
}

// Two keys that become pressed in one pass: the scan runs from scan code 0 up and ends at the
// first new key, whatever that key does; the other key is used up.
struct TwoKeyCase {
    const char* story;
    int lower, higher;
    KeyAssign up; // slot Up afterwards
    int focus;    // where the focus is afterwards
};

const TwoKeyCase kTwoKeyCases[] = {
    {"Q and X: Q", DIK_Q, DIK_X, {-1, DIK_Q}, IDC_ASSIGN_DOWN},
    {"scan code 0 and Z: 0, which has no name", 0, DIK_Z, {-1, 0}, IDC_ASSIGN_DOWN},
    {"Esc and Z: Esc clears the slot", DIK_ESCAPE, DIK_Z, {-1, KEYASSIGN_UNDEF}, IDC_ASSIGN_DOWN},
    {"Tab and Z: nothing, the scan ends at Tab", DIK_TAB, DIK_Z, {-1, DIK_UP}, IDC_ASSIGN_UP},
};

class CaptureTwoKeysTest : public KeyConfigEntryTest,
                           public ::testing::WithParamInterface<TwoKeyCase> {};

TEST_P(CaptureTwoKeysTest, OnlyTheLowerScanCodeCounts) {
    const TwoKeyCase& c = GetParam();
    scenario.Focus(IDC_ASSIGN_UP)
        .Do([&c] {
            platform::driver::SetKeyboardKey(c.higher, true);
            platform::driver::SetKeyboardKey(c.lower, true);
        })
        .Ticks(1)
        .Ticks(3)
        .Check([&c](const CDialogView& dialog) {
            EXPECT_EQ(WorkingSlot(0, 0), c.up);
            EXPECT_EQ(WorkingSlot(0, 1), (KeyAssign{-1, DIK_DOWN})) << "the higher key is used up";
            EXPECT_EQ(dialog.FocusId(), c.focus);
        })
        .Click(IDB_CANCEL);
    RunEntry();
}

INSTANTIATE_TEST_SUITE_P(Keys, CaptureTwoKeysTest, ::testing::ValuesIn(kTwoKeyCases),
                         [](const auto& info) { return StoryName(info.param.story); });

// The lowest key whose bit 7 is newly set counts, wherever it sits among held keys and bytes
// with other bits.
TEST_F(CaptureKeyboard, TheLowestNewlyPressedScanCodeCounts) {
    struct Case {
        std::vector<int> held;  // down before the pass
        std::vector<int> added; // down from the pass on
        BYTE otherByte;         // written at scan code 50 in the pass, bit 7 clear
        int expected;
    };
    const Case cases[] = {
        {{}, {7, 8}, 0, 7},          // across two groups of eight
        {{9}, {10}, 0, 10},          // a held key before it in the same group
        {{}, {255}, 0, 255},         // the last scan code
        {{200}, {201, 255}, 0, 201}, // held keys do not hide later ones
        {{}, {60}, 0x7F, 60},        // a byte without bit 7 is no key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        platform::driver::ResetPlatform();
        std::memset(&prevKeyboardState, 0, sizeof prevKeyboardState);
        CScenario each;
        BYTE before[256] = {};
        for (int x : c.held)
            before[x] = 0x80;
        BYTE after[256];
        std::memcpy(after, before, sizeof after);
        for (int x : c.added)
            after[x] = 0x80;
        after[50] = c.otherByte;
        each.Do([&] { platform::driver::SetKeyboardState(before); })
            .Ticks(2) // held while OK has the focus: used up
            .Focus(IDC_ASSIGN_UP)
            .Do([&] { platform::driver::SetKeyboardState(after); })
            .Ticks(1)
            .Check([&](const CDialogView& dialog) {
                EXPECT_EQ(WorkingSlot(0, 0), (KeyAssign{-1, int16_t(c.expected)}));
                EXPECT_EQ(dialog.FocusId(), IDC_ASSIGN_DOWN);
            })
            .Click(IDB_CANCEL);
        CInput keys;
        keys.Create(nullptr);
        each.Run([&] { RunKeyConfigDialog(&tableOut, &mapOut, nullptr, &keys); });
    }
}

// The previous state is read by bit 7 too: a byte without it before the pass hides no press.
TEST_F(CaptureKeyboard, OnlyBit7OfThePreviousKeyByteCounts) {
    auto keyboard = [](BYTE a, BYTE z) {
        return [a, z] {
            BYTE state[256] = {};
            state[DIK_A] = a;
            state[DIK_Z] = z;
            platform::driver::SetKeyboardState(state);
        };
    };
    scenario.Focus(IDC_ASSIGN_UP)
        .Do(keyboard(0x7F, 0x80)) // A is not down, Z is
        .Ticks(1)
        .Do(keyboard(0xFF, 0x80)) // now A is
        .Ticks(1)
        .Check([](const CDialogView&) {
            EXPECT_EQ(WorkingSlot(0, 0), (KeyAssign{-1, DIK_Z}));
            EXPECT_EQ(WorkingSlot(0, 1), (KeyAssign{-1, DIK_A}));
        })
        .Do(keyboard(0, 0))
        .Click(IDB_CANCEL);
    RunEntry();
}

TEST_F(CaptureKeyboard, AHeldKeyCountsOnceAndAKeyHeldBeforeTheFocusNever) {
    scenario
        .PressKey(DIK_G) // while OK has the focus: used up
        .Ticks(2)
        .Focus(IDC_ASSIGN_UP)
        .Ticks(5)
        .Check([](const CDialogView&) {
            EXPECT_EQ(WorkingSlot(0, 0), (KeyAssign{-1, DIK_UP}));
        })
        .PressKey(DIK_H)
        .Ticks(10)
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(WorkingSlot(0, 0), (KeyAssign{-1, DIK_H}));
            EXPECT_EQ(WorkingSlot(0, 1), (KeyAssign{-1, DIK_DOWN}));
            EXPECT_EQ(dialog.FocusId(), IDC_ASSIGN_DOWN);
        })
        .Click(IDB_CANCEL);
    RunEntry();
}

TEST_F(CaptureKeyboard, AKeyHeldAcrossTwoDialogsIsNotCapturedInTheSecond) {
    scenario.PressKey(DIK_M).Ticks(2).Click(IDB_CANCEL);
    RunEntry();

    CScenario second;
    second.Focus(IDC_ASSIGN_UP)
        .Ticks(3)
        .Check([](const CDialogView&) {
            EXPECT_EQ(WorkingSlot(0, 0), (KeyAssign{-1, DIK_UP}));
        })
        .Click(IDB_CANCEL);
    second.Run([this] { RunKeyConfigDialog(&tableOut, &mapOut, nullptr, &input); });
}

TEST_F(CaptureKeyboard, TheSecondDialogOfAProcessStoresIntoItsOwnEditBoxes) {
    scenario.Focus(IDC_ASSIGN_UP).TapKey(DIK_Z).Click(IDB_CANCEL);
    RunEntry();

    CScenario second;
    second.Focus(IDC_ASSIGN_DOWN)
        .TapKey(DIK_X)
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(WorkingSlot(0, 1), (KeyAssign{-1, DIK_X}));
            EXPECT_EQ(Label(dialog, 1), "X");
            EXPECT_EQ(dialog.FocusId(), IDC_ASSIGN_LEFT);
        })
        .Click(IDB_CANCEL);
    second.Run([this] { RunKeyConfigDialog(&tableOut, &mapOut, nullptr, &input); });
}

TEST_F(CaptureKeyboard, EnterSeenFirstByTheCaptureIsStoredAndSaved) {
    scenario.Focus(IDC_ASSIGN_UP).PressKey(DIK_RETURN, SeenFirstBy::DirectInput);
    RunEntry();
    EXPECT_EQ(tableOut.setting[0].slot[0], (KeyAssign{-1, DIK_RETURN}));
    EXPECT_TRUE(std::filesystem::exists("config.sav"));
}

TEST_F(CaptureKeyboard, EscSeenFirstByTheCaptureIsStoredButTheDialogCancels) {
    scenario.Focus(IDC_ASSIGN_UP)
        .Do([] { platform::driver::SetKeyboardKey(DIK_ESCAPE, true); })
        .Ticks(1)
        .Check([](const CDialogView& dialog) { EXPECT_EQ(Label(dialog, 0), "UNDEF"); })
        .PressKey(DIK_ESCAPE, SeenFirstBy::DialogManager);
    RunEntry();
    EXPECT_FALSE(std::filesystem::exists("config.sav"));
    EXPECT_TRUE(SameTable(tableOut, DefaultTable()));
}

TEST_F(CaptureKeyboard, EscFirstSeenByTheDialogManagerCancelsWithoutASave) {
    scenario.Focus(IDC_ASSIGN_UP).PressKey(DIK_ESCAPE, SeenFirstBy::DialogManager);
    RunEntry();
    EXPECT_FALSE(std::filesystem::exists("config.sav"));
    EXPECT_TRUE(SameTable(tableOut, DefaultTable()));
}

// Z while no slot has the focus, Tab while one has: both are traced, neither is stored.
TEST_F(CaptureKeyboard, EveryNewKeyIsTracedWhetherOrNotItIsStored) {
    platform::driver::StartRecording();
    scenario.TapKey(DIK_Z)
        .Ticks(1)
        .Focus(IDC_ASSIGN_UP)
        .PressKey(DIK_TAB, SeenFirstBy::DirectInput)
        .ReleaseKey(DIK_TAB)
        .Click(IDB_CANCEL);
    RunEntry();
    const auto& traces = platform::driver::DebugTraces();
    EXPECT_EQ(std::count(traces.begin(), traces.end(), "キーボード入力受け取りました\n"), 2);
}

} // namespace
