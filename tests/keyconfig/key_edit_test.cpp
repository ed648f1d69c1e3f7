// Editing a table as game menus do, the game's own defaults, and the texts a game's screen
// shows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "keyconfig/key_config_defaults.h"
#include "keyconfig/key_config_language.h"
#include "keyconfig/key_config_texts.h"
#include "keyconfig/key_edit.h"
#include "tests/common/bytes.h"
#include "tests/common/default_table.h"
#include "tests/common/key_assign_compare.h"

namespace {

const KeyAssign Z = {-1, 44};

class KeyEdit : public ::testing::Test {
protected:
    void TearDown() override { SetKeyConfigDefaults(nullptr, nullptr); }

    KeyAssignTable table = DefaultTable();
};

TEST_F(KeyEdit, SetOrSwapWithTheSlotOfTheSettingThatHeldTheInput) {
    const KeyAssign a = table.setting[0].slot[4]; // A, Button1
    int swapped = 99;
    ASSERT_TRUE(SetKeySlot(&table, 0, 0, a, KEYSLOT_SWAP, &swapped));
    EXPECT_EQ(swapped, 4);
    EXPECT_EQ(table.setting[0].slot[0], a);
    EXPECT_EQ(table.setting[0].slot[4], (KeyAssign{-1, 200})) << "Button1 takes the old Up";

    ASSERT_TRUE(SetKeySlot(&table, 0, 1, a, KEYSLOT_SET, &swapped));
    EXPECT_EQ(swapped, -1);
    EXPECT_EQ(table.setting[0].slot[0], a) << "set only: bound twice";
    EXPECT_EQ(table.setting[0].slot[1], a);

    // An input of another setting, or an empty slot, swaps with nothing.
    KeyAssignTable before = table;
    ASSERT_TRUE(SetKeySlot(&table, 1, 0, Z, KEYSLOT_SWAP, &swapped));
    EXPECT_EQ(swapped, -1);
    ASSERT_TRUE(SetKeySlot(&table, 1, 1, KeyAssign{-1, KEYASSIGN_UNDEF}, KEYSLOT_SWAP, &swapped));
    EXPECT_EQ(swapped, -1);
    before.setting[1].slot[0] = Z;
    before.setting[1].slot[1] = KeyAssign{-1, KEYASSIGN_UNDEF};
    EXPECT_EQ(BytesOf(table), BytesOf(before));
}

TEST_F(KeyEdit, OutOfRangeOrNullChangesNothing) {
    const KeyAssignTable before = table;
    int swapped = 5;
    for (auto [setting, slot] : {std::pair{-1, 0}, {9, 0}, {0, -1}, {0, 8}}) {
        EXPECT_FALSE(SetKeySlot(&table, setting, slot, Z, KEYSLOT_SWAP, &swapped));
        EXPECT_EQ(swapped, -1);
    }
    EXPECT_FALSE(SetKeySlot(nullptr, 0, 0, Z, KEYSLOT_SET, nullptr));
    EXPECT_FALSE(ResetKeySetting(&table, 9));
    EXPECT_FALSE(ResetKeySetting(nullptr, 0));
    PlayerSettingMap map = DEFAULT_MAP;
    EXPECT_FALSE(ResetKeyConfig(nullptr, &map));
    EXPECT_FALSE(ResetKeyConfig(&table, nullptr));
    EXPECT_EQ(BytesOf(table), BytesOf(before));
}

TEST_F(KeyEdit, ResetsGiveTheGamesDefaultsOrTheBuiltInOnes) {
    KeyAssignTable gameDefaults = DefaultTable();
    gameDefaults.setting[0].slot[0] = Z;
    gameDefaults.setting[6].slot[2] = KeyAssign{3, 7};
    const PlayerSettingMap gameMap = {{6, 0, 1, 2, 3}};
    ASSERT_TRUE(SetKeyConfigDefaults(&gameDefaults, &gameMap));

    std::memset(&table, 0, sizeof table);
    ASSERT_TRUE(ResetKeySetting(&table, 6));
    EXPECT_EQ(BytesOf(table.setting[6]), BytesOf(gameDefaults.setting[6]));
    EXPECT_EQ(table.setting[0].slot[0], (KeyAssign{0, 0})) << "other settings untouched";
    PlayerSettingMap map = {};
    ASSERT_TRUE(ResetKeyConfig(&table, &map));
    EXPECT_EQ(BytesOf(table), BytesOf(gameDefaults));
    EXPECT_EQ(BytesOf(map), BytesOf(gameMap));

    // A map byte that is no setting is refused, the defaults as they were.
    const PlayerSettingMap badMap = {{0, 1, 9, 3, 4}};
    EXPECT_FALSE(SetKeyConfigDefaults(nullptr, &badMap));
    ASSERT_TRUE(ResetKeyConfig(&table, &map));
    EXPECT_EQ(BytesOf(table), BytesOf(gameDefaults));

    ASSERT_TRUE(SetKeyConfigDefaults(nullptr, nullptr));
    ASSERT_TRUE(ResetKeyConfig(&table, &map));
    EXPECT_EQ(BytesOf(table), BytesOf(DefaultTable()));
    EXPECT_EQ(BytesOf(map), BytesOf(DEFAULT_MAP));
}

// Names and sentences, Japanese by default (the dialog's language), as Shift-JIS bytes.
TEST(KeyConfigTexts, SlotNamesAndSentences) {
    EXPECT_EQ(std::string(KeySlotName(0)), "上");
    EXPECT_EQ(std::string(KeySlotName(7)), "ボタン４");
    EXPECT_EQ(std::string(KeySlotName(8)), "");
    EXPECT_EQ(std::string(KeySlotName(-1)), "");
    KeyConfigLoad load = {KEYCONFIG_REJECTED, CONFIG_IMAGE_WRONG_MAGIC, nullptr};
    EXPECT_EQ(std::string(KeyConfigLoadText(&load)),
              "予期しないファイル形式です。初期設定を使います。");
    load.status = KEYCONFIG_NO_FILE;
    EXPECT_EQ(std::string(KeyConfigLoadText(&load)), "config.savがないので、初期設定を使います。");
    EXPECT_EQ(std::string(KeyConfigLoadText(nullptr)), "");
    KeyConfigSave save = {KEYCONFIG_SAVE_NOT_CREATED, ERROR_ACCESS_DENIED, false};
    EXPECT_EQ(std::string(KeyConfigSaveText(&save)),
              "config.savのフォルダがないか、書き込めません。前の設定はそのままです。");
    EXPECT_EQ(std::string(KeyConfigSaveText(nullptr)), "");
}

TEST(KeyConfigTexts, ConflictSentences) {
    const struct {
        KeyConflict conflict;
        const char* text;
    } cases[] = {
        {{KEYCONFLICT_SLOTS, {-1, 37}, {-1, -1}, {1, 1}, {0x30, 0}},
         "警告：Kが設定2に二度割り当てられています"},
        {{KEYCONFLICT_PLAYERS, {0, PAD_DIR_UP}, {0, 3}, {0, 2}, {0x81, 0x01}},
         "警告：PAD1:↑はプレイヤー1の上とプレイヤー4の上です"},
        {{KEYCONFLICT_PLAYERS, {-1, 37}, {0, 1}, {0, 1}, {0x80, 0x20}},
         "警告：Kはプレイヤー1のボタン４とプレイヤー2のボタン２です"},
        {{KEYCONFLICT_SHARED_SETTING, {KEYASSIGN_UNDEF, KEYASSIGN_UNDEF}, {1, 4}, {8, 8}, {0, 0}},
         "警告：プレイヤー2とプレイヤー5が設定9を共有しています"},
    };
    for (const auto& c : cases) {
        char text[KEY_CONFLICT_TEXT_SIZE];
        ASSERT_TRUE(DescribeKeyConflict(&c.conflict, text, int(sizeof text)));
        EXPECT_EQ(std::string(text), c.text);
    }
}

TEST(KeyConfigTexts, EnglishWhenTheGameChoseIt) {
    ASSERT_TRUE(SetKeyConfigLanguage(KEYCONFIG_LANGUAGE_ENGLISH));
    const KeyConflict conflict = {KEYCONFLICT_PLAYERS, {-1, 37}, {0, 1}, {0, 1}, {0x80, 0x20}};
    char text[KEY_CONFLICT_TEXT_SIZE];
    ASSERT_TRUE(DescribeKeyConflict(&conflict, text, int(sizeof text)));
    std::string slotName = KeySlotName(4);
    KeyConfigSave save = {KEYCONFIG_SAVE_NOT_WRITTEN, ERROR_DISK_FULL, false};
    std::string saveText = KeyConfigSaveText(&save);
    SetKeyConfigLanguage(KEYCONFIG_LANGUAGE_JAPANESE);
    EXPECT_EQ(std::string(text), "Warning: K is Button 4 of player 1 and Button 2 of player 2");
    EXPECT_EQ(slotName, "Button 1");
    EXPECT_EQ(saveText, "config.sav could not be written whole (the disk is full). The old "
                        "settings are kept.");
}

// A buffer too small cuts the sentence at a whole character, never inside one.
TEST(KeyConfigTexts, AShortBufferCutsAtAWholeCharacter) {
    const KeyConflict conflict = {
        KEYCONFLICT_SHARED_SETTING, {KEYASSIGN_UNDEF, KEYASSIGN_UNDEF}, {1, 4}, {8, 8}, {0, 0}};
    char text[8];
    std::memset(text, 'x', sizeof text);
    ASSERT_TRUE(DescribeKeyConflict(&conflict, text, 6));
    EXPECT_EQ(std::string(text), "警告"); // 4 bytes; "：" would not fit with the zero
    EXPECT_EQ(text[6], 'x');
    ASSERT_TRUE(DescribeKeyConflict(&conflict, text, 1));
    EXPECT_EQ(std::string(text), "");
    EXPECT_FALSE(DescribeKeyConflict(&conflict, text, 0));
    EXPECT_FALSE(DescribeKeyConflict(nullptr, text, 8));
    EXPECT_FALSE(DescribeKeyConflict(&conflict, nullptr, 8));
}

} // namespace
