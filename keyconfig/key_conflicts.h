// FindKeyConflicts: inputs bound twice, and players who share a setting, so that a game can
// warn its players.
#pragma once

#include <cstdint>

#include "key_assign.h"

enum KeyConflictKind {
    KEYCONFLICT_SLOTS,          // one input bound to two or more slots of one setting
    KEYCONFLICT_PLAYERS,        // one input used by two players on different settings
    KEYCONFLICT_SHARED_SETTING, // two players on one setting
};

// One conflict. Players are 0..4, settings 0..8, slot masks have bit k for slot k.
// KEYCONFLICT_SLOTS: input, setting[0] and its slots in slotMask[0]; player[] is -1.
// KEYCONFLICT_PLAYERS: input; player[i] on setting[i] has it in slotMask[i] (player[0] first).
// KEYCONFLICT_SHARED_SETTING: player[0] and player[1] on setting[0] (= setting[1]); input is
// UNDEF and the masks 0.
struct KeyConflict {
    KeyConflictKind kind;
    KeyAssign input;
    int8_t player[2];
    int8_t setting[2];
    uint8_t slotMask[2];
};

// Enough for any table and map: four inputs bound twice in each of nine settings, eight
// shared inputs for each of the ten pairs of players, and those ten pairs sharing a setting.
constexpr int PLAYER_PAIR_COUNT = PLAYER_COUNT * (PLAYER_COUNT - 1) / 2;
constexpr int MAX_KEY_CONFLICTS =
    SETTING_COUNT * (SLOT_COUNT / 2) + PLAYER_PAIR_COUNT * SLOT_COUNT + PLAYER_PAIR_COUNT;

struct KeyConflictList {
    int count;
    KeyConflict conflict[MAX_KEY_CONFLICTS];
};

// Lists the conflicts of a table and a map: first the slots of each setting 0..8 (UNDEF and
// values the dialog cannot show count as no input), then pairs of players in order, then
// players sharing a setting. A map byte that is no setting gives that player no conflict with
// anyone. False (and an empty list) when an argument is null.
bool FindKeyConflicts(const KeyAssignTable* pTable, const PlayerSettingMap* pMap,
                      KeyConflictList* pList);
