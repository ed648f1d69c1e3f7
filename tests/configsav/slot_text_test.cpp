// One slot in the text form: the dialog's label, with the stored values beside it wherever
// the label alone would name another value, and read back to the same value.
#include "keyconfig/key_config_key_names.h"
#include "keyconfig/key_config_language.h"
#include "tests/configsav/configsav_fixture.h"
#include "tests/common/bytes.h"
#include "tools/configsav/slot_text.h"

namespace {

struct SlotCase {
    KeyAssign assign;
    const char* pszText; // source literal: Shift-JIS, shown in UTF-8
};

const SlotCase SLOT_CASES[] = {
    {{-1, 200}, "↑"},
    {{-1, 57}, "Space"},
    {{-1, 156}, "Num Enter"},
    {{-1, 125}, "\\"}, // the byte 5C
    {{-1, 112}, "かな"},
    {{-1, 148}, "半角/全角"},
    // ":" and "_" name two keys each: the lower code goes by its name alone.
    {{-1, 40}, ":"},
    {{-1, 146}, ":  (-1 146)"},
    {{-1, 43}, "_"},
    {{-1, 147}, "_  (-1 147)"},
    // No name: an empty label, so the values alone.
    {{-1, 0}, "(-1 0)"},
    {{-1, 84}, "(-1 84)"},
    {{-1, 256}, "(-1 256)"},
    {{-1, -5}, "(-1 -5)"},
    // UNDEF is both fields -1000; any other value with that label carries its values.
    {{KEYASSIGN_UNDEF, KEYASSIGN_UNDEF}, "UNDEF"},
    {{-1, KEYASSIGN_UNDEF}, "UNDEF  (-1 -1000)"},
    {{KEYASSIGN_UNDEF, 5}, "UNDEF  (-1000 5)"},
    // Pad labels name their values.
    {{0, -1}, "PAD1:↑"},
    {{1, -4}, "PAD2:→"},
    {{1, 2}, "PAD2:Btn[3]"},
    {{15, 31}, "PAD16:Btn[32]"},
    {{0, KEYASSIGN_UNDEF}, "PAD1:Btn[-999]"},
    {{-2, 0}, "PAD-1:Btn[1]"},
    {{-32768, -32768}, "PAD-32767:Btn[-32767]"},
    {{32767, 32767}, "PAD32768:Btn[32768]"},
};

void PrintTo(const SlotCase& c, std::ostream* out) {
    *out << c.assign << " " << AsciiBytes(c.pszText);
}

class SlotText : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotText, IsTheLabelWithTheValuesItDoesNotTellAndReadsBack) {
    const SlotCase& c = GetParam();
    EXPECT_EQ(FormatSlotText(c.assign), Shown(c.pszText));
    KeyAssign read{7, 7};
    std::string error;
    ASSERT_TRUE(ParseSlotText(Shown(c.pszText), &read, &error)) << error;
    EXPECT_EQ(read, c.assign);
}

INSTANTIATE_TEST_SUITE_P(Values, SlotText, ::testing::ValuesIn(SLOT_CASES));

TEST(SlotText, EveryKeyboardAndPadValueReadsBackAsItself) {
    for (int16_t device : {KEYASSIGN_UNDEF, KEYASSIGN_KEYBOARD, int16_t(0), int16_t(15),
                           int16_t(-2), int16_t(999), int16_t(-32768)})
        for (int code = -1100; code <= 1100; ++code) {
            KeyAssign assign{device, int16_t(code)};
            KeyAssign read{};
            std::string error;
            ASSERT_TRUE(ParseSlotText(FormatSlotText(assign), &read, &error))
                << assign << ": " << error;
            ASSERT_EQ(read, assign);
        }
}

// The text form is a file format: the table's names, whatever names the dialog shows. On a US
// layout the dialog would name key 40 "'" and key 13 "=".
TEST(SlotText, KeepsTheTablesNamesWhenTheDialogNamesKeysByTheLayout) {
    ASSERT_TRUE(SetKeyConfigLanguage(KEYCONFIG_LANGUAGE_ENGLISH));
    ASSERT_TRUE(SetKeyConfigKeyNames(KEYCONFIG_KEY_NAMES_LAYOUT));
    std::string quote = FormatSlotText(KeyAssign{-1, 40});
    std::string equals = FormatSlotText(KeyAssign{-1, 13});
    KeyAssign read{};
    std::string error;
    bool bRead = ParseSlotText("EQUALS", &read, &error);
    SetKeyConfigKeyNames(KEYCONFIG_KEY_NAMES_DEFAULT);
    SetKeyConfigLanguage(KEYCONFIG_LANGUAGE_JAPANESE);
    EXPECT_EQ(quote, ":");
    EXPECT_EQ(equals, "EQUALS");
    ASSERT_TRUE(bRead) << error;
    EXPECT_EQ(read, (KeyAssign{-1, 13}));
}

TEST(SlotText, APairAloneOrBesideItsOwnLabelGivesThePair) {
    const char* texts[] = {"(-1 30)", "A  (-1 30)", "  A\t(-1   30)  "};
    for (const char* text : texts) {
        KeyAssign read{};
        std::string error;
        ASSERT_TRUE(ParseSlotText(text, &read, &error)) << text << ": " << error;
        EXPECT_EQ(read, (KeyAssign{-1, 30})) << text;
    }
}

// The English dialog's words for the keys named in a language read as those keys; print keeps
// the Japanese names, the same on every system.
TEST(SlotText, TheEnglishWordsOfTheLanguageKeysReadAsTheirKeys) {
    const struct {
        const char* pszText;
        int16_t code;
        const char* pszPrinted;
    } cases[] = {
        {"Kana", 112, "かな"},
        {"Convert", 121, "変換"},
        {"NoConvert", 123, "無変換"},
        {"Kanji", 148, "半角/全角"},
        {"Kanji  (-1 148)", 148, "半角/全角"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszText);
        KeyAssign read{7, 7};
        std::string error;
        ASSERT_TRUE(ParseSlotText(c.pszText, &read, &error)) << error;
        EXPECT_EQ(read, (KeyAssign{KEYASSIGN_KEYBOARD, c.code}));
        EXPECT_EQ(FormatSlotText(read), Shown(c.pszPrinted));
    }
    KeyAssign read{7, 7};
    std::string error;
    EXPECT_FALSE(ParseSlotText("Kana  (-1 148)", &read, &error)) << "the word of another key";
    EXPECT_FALSE(ParseSlotText("kana", &read, &error)) << "case-sensitive as every name";
}

// The names print gives an XInput pad's buttons 0..11 read back for any pad, alone or beside
// their pair; print without config.pad keeps Btn[n].
TEST(SlotText, TheNamesOfAnXInputPadsButtonsReadAsItsButtons) {
    const char* const names[] = {"A",    "B",     "X",  "Y",  "LB", "RB",
                                 "Back", "Start", "LS", "RS", "LT", "RT"};
    for (int16_t code = 0; code < 12; ++code) {
        for (int16_t device : {0, 15, 200}) {
            std::string text = "PAD" + std::to_string(device + 1) + ":" + names[code];
            KeyAssign read{7, 7};
            std::string error;
            ASSERT_TRUE(ParseSlotText(text, &read, &error)) << text << ": " << error;
            EXPECT_EQ(read, (KeyAssign{device, code})) << text;
            std::string pair = "  (" + std::to_string(device) + " " + std::to_string(code) + ")";
            ASSERT_TRUE(ParseSlotText(text + pair, &read, &error)) << text << ": " << error;
            EXPECT_EQ(read, (KeyAssign{device, code})) << text;
        }
    }
    EXPECT_EQ(FormatSlotText(KeyAssign{0, 10}), "PAD1:Btn[11]");
}

struct RejectedCase {
    const char* pszText;
    const char* pszReason;
};

const RejectedCase REJECTED_CASES[] = {
    {"Foo", "unknown key name \"Foo\""},
    {"a", "unknown key name \"a\""},                     // names are the dialog's, A in capitals
    {"PAD0:Btn[1]", "unknown key name \"PAD0:Btn[1]\""}, // device -1 is the keyboard
    {"PAD-999:Btn[1]", "unknown key name"},              // device -1000 shows UNDEF
    {"PAD1:Btn[0]", "unknown key name \"PAD1:Btn[0]\""}, // code -1 shows an arrow
    {"PAD01:Btn[1]", "unknown key name"},                // the dialog writes no zeros
    {"PAD1:Btn[+1]", "unknown key name"},
    {"PAD32769:Btn[1]", "unknown key name"}, // beyond 16 bits
    {"PAD1:Btn[3", "unknown key name"},
    {"PAD1:", "unknown key name"},
    {"PAD0:LT", "unknown key name \"PAD0:LT\""}, // device -1 is the keyboard
    {"PAD1:lt", "unknown key name"},             // case-sensitive as every name
    {"PAD1:L2", "unknown key name"},
    {"PAD1:LT  (0 11)", "the label \"PAD1:LT\" is not the one of (0 11), \"PAD1:Btn[12]\""},
    {"", "no label"},
    {"A  (-1 31)", "the label \"A\" is not the one of (-1 31), \"S\""},
    {"(-1 32768)", "malformed \"(device code)\""},
    {"(-1)", "malformed"},
    {"(-1 2 3)", "malformed"},
    {"A  (x y)", "malformed"},
    {"A  -1 30)", "malformed"},
};

void PrintTo(const RejectedCase& c, std::ostream* out) {
    *out << c.pszText;
}

class RejectedSlotText : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(RejectedSlotText, SaysWhy) {
    const RejectedCase& c = GetParam();
    KeyAssign read{7, 7};
    std::string error;
    EXPECT_FALSE(ParseSlotText(c.pszText, &read, &error));
    EXPECT_NE(error.find(c.pszReason), std::string::npos) << error;
    EXPECT_EQ(read, (KeyAssign{7, 7}));
}

INSTANTIATE_TEST_SUITE_P(Texts, RejectedSlotText, ::testing::ValuesIn(REJECTED_CASES));

TEST(ConsoleText, TheComponentsTextsReachTheConsoleAsTheirCharacters) {
    EXPECT_EQ(ShiftJisToUtf16("↑"), u"↑");
    EXPECT_EQ(ShiftJisToUtf16("半角/全角"), u"半角/全角");
    EXPECT_EQ(ShiftJisToUtf16("\\"), u"\\");
    EXPECT_EQ(ShiftJisToUtf8("PAD1:Btn[3]"), "PAD1:Btn[3]");
}

} // namespace
