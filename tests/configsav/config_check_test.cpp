// check's verdict: the loader's rules with its reasons, and warnings for values the loader
// takes as stored that the dialog cannot show.
#include "tests/configsav/configsav_fixture.h"
#include "app/texts/component_texts.h"
#include "tools/configsav/config_check.h"
#include "tools/configsav/message_texts.h"

namespace {

Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The table and map of the defaults, after the given header.
Bytes Body() {
    Bytes image = ImageOf(DefaultTable(), DEFAULT_MAP);
    return Bytes(image.begin() + CONFIG_TABLE_OFFSET, image.end());
}

struct LayoutCase {
    const char* pszName;
    Bytes bytes;
    bool bLoads;
    const char* pszDetail; // in the reason, or the one warning of a file that loads
};

std::vector<LayoutCase> LayoutCases() {
    Bytes image = ImageOf(DefaultTable(), DEFAULT_MAP);
    return {
        {"as written", image, true, nullptr},
        {"empty", Bytes(), false, "0 bytes, too few for the magic text"},
        {"13 bytes of the magic", Text("R8_CONFIG_SAV"), false, "13 bytes, too few"},
        {"a text file", Text("not a key configuration\r\n"), false,
         "the first 14 bytes are not R8_CONFIG_SAVE"},
        {"another magic", Concat(Text("R8_CONFIG_SAVF"), Bytes(294, 0)), false,
         "the first 14 bytes are not"},
        {"no zero at all", Concat(Text("R8_CONFIG_SAVE"), Bytes(300, 'x')), false,
         "no zero byte ends the magic text"},
        {"one byte short", Bytes(image.begin(), image.end() - 1), false,
         "need 293 bytes after the magic text's zero"},
        {"just the magic", Bytes(image.begin(), image.begin() + 15), false, "need 293"},
        {"a longer magic", Concat(Text(std::string("R8_CONFIG_SAVE_v2") + '\0'), Body()), true,
         "the magic text goes on with 3 more bytes before its zero"},
        {"a longer magic, one byte short",
         Concat(Text(std::string("R8_CONFIG_SAVE_v2") + '\0'), Bytes(292, 0)), false, "need 293"},
        {"bytes after the map", Concat(image, Bytes(92, 0xEE)), true,
         "92 bytes after the player map are ignored"},
        {"309 bytes: one after the map", Concat(image, Bytes(1, 0xEE)), true,
         "1 byte after the player map is ignored"},
    };
}

TEST(ConfigCheck, AppliesTheLoadersRulesWithItsReason) {
    for (const LayoutCase& c : LayoutCases()) {
        SCOPED_TRACE(c.pszName);
        ConfigCheck check = CheckConfigBytes(c.bytes, false);
        ASSERT_EQ(ConfigLoads(check), c.bLoads);
        if (c.bLoads) {
            EXPECT_TRUE(SameConfig(check.table, check.map, DefaultTable(), DEFAULT_MAP));
            ASSERT_EQ(check.warnings.size(), c.pszDetail ? 1u : 0u);
            if (c.pszDetail) {
                EXPECT_EQ(check.warnings[0], c.pszDetail);
            }
        } else {
            std::string reason = RejectionText(check, c.bytes.size());
            EXPECT_EQ(reason.find(Shown(JAPANESE_TEXTS[COMPONENT_TEXT_CONFIG_FORMAT])), 0u)
                << reason;
            EXPECT_NE(reason.find(c.pszDetail), std::string::npos) << reason;
        }
    }
}

TEST(ConfigCheck, AFileThatCannotBeReadIsTheLoadersReadFailure) {
    ConfigCheck check = CheckConfigBytes(ImageOf(DefaultTable(), DEFAULT_MAP), true);
    EXPECT_FALSE(ConfigLoads(check));
    EXPECT_EQ(
        RejectionText(check, 308).find(Shown(JAPANESE_TEXTS[COMPONENT_TEXT_CONFIG_READ_FAILED])),
        0u);
}

TEST(ConfigCheck, TheReasonIsInTheUsersLanguage) {
    struct LanguageCase {
        KeyConfigLanguage language;
        const ComponentTextTable& texts;
    };
    const LanguageCase cases[] = {{KEYCONFIG_LANGUAGE_ENGLISH, ENGLISH_TEXTS},
                                  {KEYCONFIG_LANGUAGE_JAPANESE, JAPANESE_TEXTS}};
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.language);
        SetMessageLanguage(c.language);
        ConfigCheck cut = CheckConfigBytes(Text("R8_CONFIG_SAVE"), false);
        EXPECT_EQ(RejectionText(cut, 14).find(Shown(c.texts[COMPONENT_TEXT_CONFIG_FORMAT])), 0u);
        ConfigCheck unread = CheckConfigBytes(ImageOf(DefaultTable(), DEFAULT_MAP), true);
        EXPECT_EQ(
            RejectionText(unread, 308).find(Shown(c.texts[COMPONENT_TEXT_CONFIG_READ_FAILED])), 0u);
    }
    SetMessageLanguage(KEYCONFIG_LANGUAGE_JAPANESE);
}

TEST(ConfigCheck, TheUsersLanguageComesFromTheFirstLocaleVariableSet) {
    struct LocaleCase {
        const char* pszLcAll;
        const char* pszLcMessages;
        const char* pszLang;
        KeyConfigLanguage language;
    };
    const LocaleCase cases[] = {
        {nullptr, nullptr, nullptr, KEYCONFIG_LANGUAGE_ENGLISH},
        {nullptr, nullptr, "ja_JP.UTF-8", KEYCONFIG_LANGUAGE_JAPANESE},
        {nullptr, nullptr, "en_GB.UTF-8", KEYCONFIG_LANGUAGE_ENGLISH},
        {nullptr, "ja_JP.eucJP", "en_US.UTF-8", KEYCONFIG_LANGUAGE_JAPANESE},
        {"C", "ja_JP.UTF-8", "ja_JP.UTF-8", KEYCONFIG_LANGUAGE_ENGLISH},
        {"", "", "ja", KEYCONFIG_LANGUAGE_JAPANESE}, // an empty variable counts as not set
        {"ja_JP.UTF-8", "C", "C", KEYCONFIG_LANGUAGE_JAPANESE},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(std::string(c.pszLcAll ? c.pszLcAll : "-") + " " +
                     (c.pszLcMessages ? c.pszLcMessages : "-") + " " +
                     (c.pszLang ? c.pszLang : "-"));
        EXPECT_EQ(LanguageOfLocale(c.pszLcAll, c.pszLcMessages, c.pszLang), c.language);
    }
}

struct ValueCase {
    KeyAssign assign;
    const char* pszWarning; // null: the dialog shows it as stored
};

const ValueCase VALUE_CASES[] = {
    {{-1, 200}, nullptr},
    {{-1, KEYASSIGN_UNDEF}, nullptr}, // a keyboard slot that holds no key
    {{-1, 84}, "keyboard code 84 has no key name; the dialog shows an empty box"},
    {{-1, 256}, "keyboard code 256 has no key name"},
    {{-1, -1}, "keyboard code -1 has no key name"},
    {{KEYASSIGN_UNDEF, KEYASSIGN_UNDEF}, nullptr},
    {{KEYASSIGN_UNDEF, 5}, "unassigned, but holds code 5; the dialog shows UNDEF"},
    {{0, -4}, nullptr},
    {{15, 31}, nullptr},
    {{16, 0}, "device 16 (PAD17:Btn[1]) is beyond the 16 pads the dialog reads"},
    {{-2, 0}, "device -2 (PAD-1:Btn[1]) is neither the keyboard nor a pad"},
    {{0, 32}, "pad code 32 is neither a button Btn[1]..Btn[32] nor a direction"},
    {{0, -5}, "pad code -5 is neither"},
};

TEST(ConfigCheck, WarnsOfValuesTheDialogCannotShow) {
    for (const ValueCase& c : VALUE_CASES) {
        SCOPED_TRACE(::testing::Message() << c.assign);
        KeyAssignTable table = DefaultTable();
        table.setting[4].slot[6] = c.assign;
        ConfigCheck check = CheckConfigBytes(ImageOf(table, DEFAULT_MAP), false);
        ASSERT_TRUE(ConfigLoads(check));
        if (c.pszWarning == nullptr) {
            EXPECT_TRUE(check.warnings.empty()) << check.warnings[0];
            continue;
        }
        ASSERT_EQ(check.warnings.size(), 1u);
        EXPECT_EQ(check.warnings[0].find(std::string("setting 5 Button3: ") + c.pszWarning), 0u)
            << check.warnings[0];
    }
}

TEST(ConfigCheck, WarnsOfAPadOutOfRangeWithABadCodeTwice) {
    KeyAssignTable table = DefaultTable();
    table.setting[0].slot[0] = KeyAssign{40, 100};
    ConfigCheck check = CheckConfigBytes(ImageOf(table, DEFAULT_MAP), false);
    ASSERT_EQ(check.warnings.size(), 2u);
    EXPECT_NE(check.warnings[0].find("beyond the 16 pads"), std::string::npos);
    EXPECT_NE(check.warnings[1].find("pad code 100"), std::string::npos);
}

TEST(ConfigCheck, WarnsOfMapBytesThatAreNoSetting) {
    PlayerSettingMap map = {{0, 8, 9, -1, 4}};
    ConfigCheck check = CheckConfigBytes(ImageOf(DefaultTable(), map), false);
    EXPECT_EQ(check.warnings,
              (std::vector<std::string>{
                  "player 3: byte 9 is no setting 1..9; the combo box shows none",
                  "player 4: byte 255 is no setting 1..9; the combo box shows none"}));
}

} // namespace
