// Keys named as the player's keyboard layout prints them: the labels of keys under the US,
// German and French layouts, what the game's choice of key names and the language make of
// them, and the dialog, CKeyCapture and the conflict sentences following the layout in effect,
// also when it changes while the game runs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/app_state.h"
#include "keyconfig/assign_label.h"
#include "keyconfig/key_capture.h"
#include "keyconfig/key_config_key_names.h"
#include "keyconfig/key_config_language.h"
#include "keyconfig/key_config_texts.h"
#include "platform/user/window_view.h"
#include "tests/keyconfig/entry_fixture.h"

namespace {

namespace driver = platform::driver;

std::u16string Wide(const KeyAssign& assign) {
    WCHAR szWide[ASSIGN_LABEL_SIZE];
    BuildAssignLabelWide(assign, szWide);
    return std::u16string(reinterpret_cast<const char16_t*>(szWide));
}

std::string Narrow(const KeyAssign& assign) {
    char szLabel[ASSIGN_LABEL_SIZE];
    BuildAssignLabel(assign, szLabel);
    return szLabel;
}

// English texts, the default key names, and the layout the test selects.
class LayoutNames : public testing::Test {
protected:
    void SetUp() override {
        driver::ResetPlatform();
        std::memset(&AppState, 0, sizeof AppState);
        AppState.hInstance = GetModuleHandleA(nullptr);
        ASSERT_TRUE(SetKeyConfigLanguage(KEYCONFIG_LANGUAGE_ENGLISH));
        ASSERT_TRUE(SetKeyConfigKeyNames(KEYCONFIG_KEY_NAMES_DEFAULT));
    }
    void TearDown() override {
        SetKeyConfigLanguage(KEYCONFIG_LANGUAGE_JAPANESE);
        SetKeyConfigKeyNames(KEYCONFIG_KEY_NAMES_DEFAULT);
        driver::ResetPlatform();
    }
};

TEST_F(LayoutNames, AKeyIsNamedByWhatItsKeycapPrintsOnTheLayoutInEffect) {
    struct Case {
        const char* layout;
        int code;
        std::u16string wide; // BuildAssignLabelWide
        std::string label;   // BuildAssignLabel: Shift-JIS, the table's name where 932 lacks it
    };
    // clang-format off
    const Case cases[] = {
        {"us", 0x15, u"Y", "Y"}, {"us", 0x2C, u"Z", "Z"},
        {"us", 0x28, u"'", "'"},   // the table says ":" (a Japanese keyboard's key there)
        {"us", 0x0D, u"=", "="},   // the table says "EQUALS"
        {"us", 0x29, u"`", "`"},   // the table says "GRAVE"
        {"de", 0x15, u"Z", "Z"}, {"de", 0x2C, u"Y", "Y"},
        {"de", 0x1A, u"Ü", "["},   // a capital, as the keycap prints it; not in code page 932
        {"de", 0x0C, u"ß", "-"},   // no capital: what the key types alone
        {"de", 0x0D, u"´", "´"},   // a dead key names its accent, which 932 has
        {"de", 0x29, u"^", "^"},
        {"fr", 0x10, u"A", "A"}, {"fr", 0x1E, u"Q", "Q"}, {"fr", 0x11, u"Z", "Z"},
        {"fr", 0x2C, u"W", "W"}, {"fr", 0x27, u"M", "M"},
        {"fr", 0x02, u"&", "&"},   // the digit row types symbols alone
        {"fr", 0x03, u"é", "2"},   // Shift types 2, so the keycap prints é, not É
        {"fr", 0x28, u"ù", ":"},
        // Keys that type no character, Space, the keypad and Japanese keys keep the table's.
        {"fr", 0x39, u"Space", "Space"}, {"fr", 0x1C, u"Enter", "Enter"},
        {"de", 0x2A, u"L-Shift", "L-Shift"}, {"de", 0x3B, u"F1", "F1"},
        {"de", 0x47, u"Num 7", "Num 7"}, {"de", 0xC8, u"↑", "↑"},
        {"fr", 0x7D, u"\\", "\\"},
        {"de", 0, u"", ""}, {"de", KEYASSIGN_UNDEF, u"UNDEF", "UNDEF"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " scan code " + std::to_string(c.code));
        ASSERT_TRUE(driver::SelectKeyboardLayout(c.layout));
        KeyAssign key = {KEYASSIGN_KEYBOARD, int16_t(c.code)};
        EXPECT_TRUE(Wide(key) == c.wide);
        EXPECT_EQ(Narrow(key), c.label);
    }
    // Pads are named as before.
    EXPECT_TRUE(Wide(KeyAssign{1, 2}) == u"PAD2:Btn[3]");
}

TEST_F(LayoutNames, TheGameChoosesTableOrLayoutNamesForEitherLanguage) {
    struct Case {
        KeyConfigLanguage language;
        KeyConfigKeyNames names;
        const char* label; // of the key that types z on a German keyboard
    };
    const Case cases[] = {
        {KEYCONFIG_LANGUAGE_JAPANESE, KEYCONFIG_KEY_NAMES_DEFAULT, "Y"},
        {KEYCONFIG_LANGUAGE_JAPANESE, KEYCONFIG_KEY_NAMES_LAYOUT, "Z"},
        {KEYCONFIG_LANGUAGE_JAPANESE, KEYCONFIG_KEY_NAMES_TABLE, "Y"},
        {KEYCONFIG_LANGUAGE_ENGLISH, KEYCONFIG_KEY_NAMES_DEFAULT, "Z"},
        {KEYCONFIG_LANGUAGE_ENGLISH, KEYCONFIG_KEY_NAMES_LAYOUT, "Z"},
        {KEYCONFIG_LANGUAGE_ENGLISH, KEYCONFIG_KEY_NAMES_TABLE, "Y"},
    };
    ASSERT_TRUE(driver::SelectKeyboardLayout("de"));
    const KeyAssign key = {KEYASSIGN_KEYBOARD, 0x15};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + std::to_string(c.names));
        ASSERT_TRUE(SetKeyConfigLanguage(c.language));
        ASSERT_TRUE(SetKeyConfigKeyNames(c.names));
        EXPECT_EQ(GetKeyConfigKeyNames(), c.names);
        EXPECT_EQ(Narrow(key), c.label);
        EXPECT_TRUE(Wide(key) == std::u16string(c.label, c.label + 1));
        char szTable[ASSIGN_LABEL_SIZE];
        BuildTableAssignLabel(key, szTable);
        EXPECT_EQ(std::string(szTable), "Y") << "files and configsav keep the table's names";
    }
    EXPECT_FALSE(SetKeyConfigKeyNames(3));
    EXPECT_FALSE(SetKeyConfigKeyNames(-1));
    EXPECT_EQ(GetKeyConfigKeyNames(), KEYCONFIG_KEY_NAMES_TABLE);
}

TEST_F(LayoutNames, CaptureAndConflictSentencesNameKeysByTheLayout) {
    ASSERT_TRUE(driver::SelectKeyboardLayout("de"));
    CInput input;
    ASSERT_TRUE(input.Create(nullptr));
    CKeyCapture capture;
    ASSERT_TRUE(capture.Start(&input, 0, 0));
    driver::SetKeyboardKey(0x1A, true);
    ASSERT_EQ(capture.Poll(&input), KEYCAPTURE_CAPTURED);
    EXPECT_EQ(capture.assign.code, 0x1A);
    EXPECT_EQ(std::string(capture.szLabel), "[");
    // (Kept out of the macro, whose text is compiled to code page 932, which lacks Ü.)
    const std::u16string umlaut = u"Ü";
    EXPECT_TRUE(std::u16string(reinterpret_cast<const char16_t*>(capture.szWideLabel)) == umlaut);

    const KeyConflict conflict = {KEYCONFLICT_PLAYERS, {-1, 0x15}, {0, 1}, {0, 1}, {0x80, 0x20}};
    char text[KEY_CONFLICT_TEXT_SIZE];
    ASSERT_TRUE(DescribeKeyConflict(&conflict, text, int(sizeof text)));
    EXPECT_EQ(std::string(text), "Warning: Z is Button 4 of player 1 and Button 2 of player 2");
}

// The dialog in English under a German layout: what the player types shows as it is printed,
// and the labels follow a layout switched while the game runs. config.sav keeps scan codes.
class LayoutDialog : public KeyConfigEntryTest, public testing::WithParamInterface<UINT> {
protected:
    void SetUp() override {
        KeyConfigEntryTest::SetUp();
        ASSERT_TRUE(driver::SetAnsiCodePage(GetParam()));
        ASSERT_TRUE(SetKeyConfigLanguage(KEYCONFIG_LANGUAGE_ENGLISH));
        ASSERT_TRUE(driver::SelectKeyboardLayout("de"));
    }
    void TearDown() override {
        SetKeyConfigLanguage(KEYCONFIG_LANGUAGE_JAPANESE);
        KeyConfigEntryTest::TearDown();
    }

    static std::u16string Shown(const CDialogView& dialog, int slot) {
        platform::ui::WindowView view;
        EXPECT_TRUE(platform::ui::ViewWindow(dialog.Item(IDC_ASSIGN_UP + slot), view));
        return view.wideText;
    }
};

TEST_P(LayoutDialog, LabelsShowTheKeysAsPrintedAndFollowALayoutChange) {
    // Where texts go out as ANSI (code page 932) a character 932 lacks takes the table's name.
    const std::u16string umlaut = GetParam() == 932 ? u"[" : u"Ü";
    scenario.Focus(IDC_ASSIGN_UP)
        .TapKey(0x15) // z on a German keyboard
        .TapKey(0x2C) // y
        .TapKey(0x1A) // ü
        .Check([&](const CDialogView& dialog) {
            EXPECT_TRUE(Shown(dialog, 0) == u"Z");
            EXPECT_TRUE(Shown(dialog, 1) == u"Y");
            EXPECT_TRUE(Shown(dialog, 2) == umlaut);
        })
        .Do([] { ASSERT_TRUE(driver::SelectKeyboardLayout("fr")); })
        .ChooseTab(1)
        .ChooseTab(0)
        .Check([&](const CDialogView& dialog) {
            EXPECT_TRUE(Shown(dialog, 0) == u"Y");
            EXPECT_TRUE(Shown(dialog, 1) == u"W");
            EXPECT_TRUE(Shown(dialog, 2) == u"^");
        })
        .Click(IDB_OK);
    RunEntry();
    const KeyAssign saved[3] = {{-1, 0x15}, {-1, 0x2C}, {-1, 0x1A}};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(tableOut.setting[0].slot[k], saved[k]) << k;
}

INSTANTIATE_TEST_SUITE_P(CodePages, LayoutDialog, testing::Values(932u, 1252u));

} // namespace
