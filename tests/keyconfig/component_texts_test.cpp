// The text tables and the choice of language.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "keyconfig/key_config_language.h"
#include "app/texts/component_texts.h"
#include "platform/common/platform_reset.h"
#include "platform/kernel/kernel_driver.h"

namespace {

class ComponentTextsTest : public testing::Test {
protected:
    void SetUp() override { platform::driver::ResetPlatform(); }
    void TearDown() override {
        SetKeyConfigLanguage(KEYCONFIG_LANGUAGE_JAPANESE);
        platform::driver::ResetPlatform();
    }
};

TEST_F(ComponentTextsTest, EveryIdHasATextInEveryTable) {
    for (int id = 0; id < COMPONENT_TEXT_COUNT; ++id) {
        ASSERT_NE(JAPANESE_TEXTS[id], nullptr) << id;
        ASSERT_NE(ENGLISH_TEXTS[id], nullptr) << id;
        EXPECT_GT(std::strlen(JAPANESE_TEXTS[id]), 0u) << id;
        EXPECT_GT(std::strlen(ENGLISH_TEXTS[id]), 0u) << id;
    }
}

TEST_F(ComponentTextsTest, JapaneseIsTheDefaultAndEnglishIsChosen) {
    EXPECT_EQ(GetKeyConfigLanguage(), KEYCONFIG_LANGUAGE_JAPANESE);
    EXPECT_STREQ(ComponentText(COMPONENT_TEXT_SETTING_1), "\x90\xDD\x92\xE8\x82\x50"); // 設定１
    EXPECT_STREQ(ComponentText(COMPONENT_TEXT_KEY_KANJI), "半角/全角");
    ASSERT_TRUE(SetKeyConfigLanguage(KEYCONFIG_LANGUAGE_ENGLISH));
    EXPECT_EQ(GetKeyConfigLanguage(), KEYCONFIG_LANGUAGE_ENGLISH);
    EXPECT_STREQ(ComponentText(COMPONENT_TEXT_SETTING_9), "Setting 9");
    EXPECT_STREQ(ComponentText(COMPONENT_TEXT_KEY_KANA), "Kana");
    EXPECT_STREQ(ComponentText(ComponentTextId(COMPONENT_TEXT_COUNT)), "") << "outside the table";
}

TEST_F(ComponentTextsTest, AValueThatIsNoLanguageIsRefusedAndChangesNothing) {
    ASSERT_TRUE(SetKeyConfigLanguage(KEYCONFIG_LANGUAGE_ENGLISH));
    for (int bad : {-1, 3, 0x411, 1000}) {
        EXPECT_FALSE(SetKeyConfigLanguage(bad)) << bad;
        EXPECT_EQ(GetKeyConfigLanguage(), KEYCONFIG_LANGUAGE_ENGLISH) << bad;
    }
}

TEST_F(ComponentTextsTest, TheUsersLanguageIsJapaneseOnlyForAJapaneseUiLanguage) {
    const struct {
        LANGID ui;
        KeyConfigLanguage expected;
    } cases[] = {
        {0x0411, KEYCONFIG_LANGUAGE_JAPANESE}, // ja-JP
        {0x0409, KEYCONFIG_LANGUAGE_ENGLISH},  // en-US
        {0x0407, KEYCONFIG_LANGUAGE_ENGLISH},  // de-DE
        {0x0804, KEYCONFIG_LANGUAGE_ENGLISH},  // zh-CN
    };
    for (const auto& c : cases) {
        SetKeyConfigLanguage(c.expected == KEYCONFIG_LANGUAGE_JAPANESE
                                 ? KEYCONFIG_LANGUAGE_ENGLISH
                                 : KEYCONFIG_LANGUAGE_JAPANESE);
        platform::driver::SetUserUILanguage(c.ui);
        EXPECT_TRUE(SetKeyConfigLanguage(KEYCONFIG_LANGUAGE_USER));
        EXPECT_EQ(GetKeyConfigLanguage(), c.expected) << std::hex << c.ui;
    }
}

} // namespace
