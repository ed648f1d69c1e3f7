// FindKeyConflicts: an input in two slots of one setting, an input two players on different
// settings both use, players sharing a setting; nothing else counts.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "tests/common/key_assign_compare.h"
#include "keyconfig/saved/default_config.h"
#include "keyconfig/key_conflicts.h"

namespace {

constexpr KeyAssign KEY_A = {KEYASSIGN_KEYBOARD, 30};
constexpr KeyAssign KEY_K = {KEYASSIGN_KEYBOARD, 37};
constexpr KeyAssign PAD1_BUTTON1 = {0, 0};

class KeyConflicts : public ::testing::Test {
protected:
    void SetUp() override {
        FillDefaultTable(&table);
        FillDefaultPlayerMap(&map);
    }

    const KeyConflictList& Found() {
        EXPECT_TRUE(FindKeyConflicts(&table, &map, &list));
        return list;
    }

    // Setting s holds nothing.
    void Clear(int s) {
        for (KeyAssign& slot : table.setting[s].slot)
            slot = KeyAssign{KEYASSIGN_UNDEF, KEYASSIGN_UNDEF};
    }

    KeyAssignTable table;
    PlayerSettingMap map;
    KeyConflictList list;
};

// K is Button4 of 設定１ and Button2 of 設定２, the settings of players 1 and 2.
TEST_F(KeyConflicts, TheDefaultsHaveOneKBetweenPlayersOneAndTwo) {
    const KeyConflictList& found = Found();
    ASSERT_EQ(found.count, 1);
    const KeyConflict& k = found.conflict[0];
    EXPECT_EQ(k.kind, KEYCONFLICT_PLAYERS);
    EXPECT_EQ(k.input, KEY_K);
    EXPECT_EQ(k.player[0], 0);
    EXPECT_EQ(k.player[1], 1);
    EXPECT_EQ(k.setting[0], 0);
    EXPECT_EQ(k.setting[1], 1);
    EXPECT_EQ(k.slotMask[0], 1 << 7);
    EXPECT_EQ(k.slotMask[1], 1 << 5);
}

TEST_F(KeyConflicts, AnInputInSeveralSlotsOfOneSettingIsOneConflictWithItsSlots) {
    table.setting[6].slot[0] = KEY_A;
    table.setting[6].slot[3] = KEY_A;
    table.setting[6].slot[7] = KEY_A;
    table.setting[7].slot[1] = PAD1_BUTTON1;
    table.setting[7].slot[2] = PAD1_BUTTON1;
    map.player[1] = 5; // K no longer shared
    const KeyConflictList& found = Found();
    ASSERT_EQ(found.count, 2);
    EXPECT_EQ(found.conflict[0].kind, KEYCONFLICT_SLOTS);
    EXPECT_EQ(found.conflict[0].input, KEY_A);
    EXPECT_EQ(found.conflict[0].setting[0], 6);
    EXPECT_EQ(found.conflict[0].slotMask[0], 0x89);
    EXPECT_EQ(found.conflict[0].player[0], -1);
    EXPECT_EQ(found.conflict[1].input, PAD1_BUTTON1);
    EXPECT_EQ(found.conflict[1].setting[0], 7);
    EXPECT_EQ(found.conflict[1].slotMask[0], 0x06);
}

// Players 1 and 4 on setting 0, player 2 on setting 1: the shared K is listed for each pair
// of players on different settings, and the two on one setting share it.
TEST_F(KeyConflicts, PlayersSharingASettingAreListedOnceAfterTheInputs) {
    map = PlayerSettingMap{{0, 1, 5, 0, 6}};
    const KeyConflictList& found = Found();
    ASSERT_EQ(found.count, 3);
    EXPECT_EQ(found.conflict[0].kind, KEYCONFLICT_PLAYERS);
    EXPECT_EQ(found.conflict[0].player[1], 1);
    EXPECT_EQ(found.conflict[1].kind, KEYCONFLICT_PLAYERS);
    EXPECT_EQ(found.conflict[1].player[0], 1);
    EXPECT_EQ(found.conflict[1].player[1], 3);
    EXPECT_EQ(found.conflict[1].slotMask[0], 1 << 5);
    const KeyConflict& shared = found.conflict[2];
    EXPECT_EQ(shared.kind, KEYCONFLICT_SHARED_SETTING);
    EXPECT_EQ(shared.player[0], 0);
    EXPECT_EQ(shared.player[1], 3);
    EXPECT_EQ(shared.setting[0], 0);
    EXPECT_EQ(shared.input.device, KEYASSIGN_UNDEF);
}

// UNDEF and values the dialog cannot show are in no conflict however often they repeat; a
// pad button is not the key of the same code; a player without a setting conflicts with none,
// and two without one share nothing.
TEST_F(KeyConflicts, OnlyInputsAndPlayersWithASettingConflict) {
    const KeyAssign notInputs[] = {
        {KEYASSIGN_UNDEF, 30}, {KEYASSIGN_KEYBOARD, 300}, {-5, 0}, {0, 40}, {2, -9}};
    for (const KeyAssign& value : notInputs) {
        SCOPED_TRACE(testing::Message() << value);
        for (int s = 0; s < SETTING_COUNT; ++s)
            for (KeyAssign& slot : table.setting[s].slot)
                slot = value;
        EXPECT_EQ(Found().count, 0);
    }
    Clear(0);
    Clear(1);
    table.setting[0].slot[0] = KeyAssign{KEYASSIGN_KEYBOARD, 0};
    table.setting[1].slot[0] = KeyAssign{0, 0};
    EXPECT_EQ(Found().count, 0) << "key 0 and button 1 of pad 1";

    FillDefaultTable(&table);
    map.player[1] = int8_t(200);
    EXPECT_EQ(Found().count, 0) << "player 2 has no setting";
    map.player[0] = map.player[1] = int8_t(0xFF);
    EXPECT_EQ(Found().count, 0) << "players 1 and 2 without a setting, as empty combo boxes save";
}

TEST_F(KeyConflicts, NullArgumentsFindNothing) {
    list.count = 7;
    EXPECT_FALSE(FindKeyConflicts(nullptr, &map, &list));
    EXPECT_EQ(list.count, 0);
    EXPECT_FALSE(FindKeyConflicts(&table, nullptr, &list));
    EXPECT_FALSE(FindKeyConflicts(&table, &map, nullptr));
}

// Random tables of a few inputs and random maps, the list on the heap at its exact size so
// that the address sanitizer sees any write past it: every conflict is of a real input in the
// slots it names.
TEST_F(KeyConflicts, AnyTableAndMapStayWithinTheListAndNameRealSlots) {
    std::mt19937 random(19);
    const KeyAssign alphabet[] = {
        KEY_A, KEY_K, PAD1_BUTTON1, {0, PAD_DIR_UP}, {KEYASSIGN_UNDEF, KEYASSIGN_UNDEF}};
    auto pList = std::make_unique<KeyConflictList>();
    for (int round = 0; round < 2000; ++round) {
        int inputs = 1 + int(random() % 5);
        for (int s = 0; s < SETTING_COUNT; ++s)
            for (KeyAssign& slot : table.setting[s].slot)
                slot = alphabet[random() % inputs];
        for (int8_t& byte : map.player)
            byte = int8_t(random() % 11);
        ASSERT_TRUE(FindKeyConflicts(&table, &map, pList.get()));
        ASSERT_LE(pList->count, MAX_KEY_CONFLICTS);
        for (int i = 0; i < pList->count; ++i) {
            const KeyConflict& c = pList->conflict[i];
            int sides = c.kind == KEYCONFLICT_PLAYERS ? 2 : c.kind == KEYCONFLICT_SLOTS ? 1 : 0;
            for (int side = 0; side < sides; ++side)
                for (int k = 0; k < SLOT_COUNT; ++k) {
                    if (c.slotMask[side] >> k & 1) {
                        ASSERT_EQ(table.setting[c.setting[side]].slot[k], c.input);
                    }
                }
        }
    }
}

} // namespace
