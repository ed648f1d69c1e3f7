// FindKeyConflicts: the table searched slot by slot, the map player by player.
#include "keyconfig/key_conflicts.h"

#include "keyconfig/model/input_kinds.h"
#include "keyconfig/player_setting.h"

namespace {

// The slots of a setting bound to the input.
uint8_t SlotsBoundTo(const KeySetting& setting, const KeyAssign& input) {
    uint8_t mask = 0;
    for (int k = 0; k < SLOT_COUNT; ++k)
        if (IsInput(setting.slot[k]) && SameInput(setting.slot[k], input))
            mask = uint8_t(mask | 1 << k);
    return mask;
}

// Whether an earlier slot of the setting already holds the input: each input counts once.
bool SeenBefore(const KeySetting& setting, int slot) {
    return (SlotsBoundTo(setting, setting.slot[slot]) & ((1 << slot) - 1)) != 0;
}

void Add(KeyConflictList* pList, KeyConflictKind kind, const KeyAssign& input, int player0,
         int player1, int setting0, int setting1, uint8_t mask0, uint8_t mask1) {
    KeyConflict& conflict = pList->conflict[pList->count++];
    conflict.kind = kind;
    conflict.input = input;
    conflict.player[0] = int8_t(player0);
    conflict.player[1] = int8_t(player1);
    conflict.setting[0] = int8_t(setting0);
    conflict.setting[1] = int8_t(setting1);
    conflict.slotMask[0] = mask0;
    conflict.slotMask[1] = mask1;
}

void FindSlotConflicts(const KeyAssignTable& table, KeyConflictList* pList) {
    for (int s = 0; s < SETTING_COUNT; ++s) {
        const KeySetting& setting = table.setting[s];
        for (int k = 0; k < SLOT_COUNT; ++k) {
            const KeyAssign& input = setting.slot[k];
            if (!IsInput(input) || SeenBefore(setting, k))
                continue;
            uint8_t mask = SlotsBoundTo(setting, input);
            if ((mask & (mask - 1)) != 0) // two bits or more
                Add(pList, KEYCONFLICT_SLOTS, input, -1, -1, s, s, mask, 0);
        }
    }
}

void FindPlayerConflicts(const KeyAssignTable& table, const PlayerSettingMap& map,
                         KeyConflictList* pList) {
    for (int a = 0; a < PLAYER_COUNT; ++a)
        for (int b = a + 1; b < PLAYER_COUNT; ++b) {
            int settingA = GetPlayerSetting(&map, a);
            int settingB = GetPlayerSetting(&map, b);
            if (settingA == PLAYER_SETTING_NONE || settingB == PLAYER_SETTING_NONE ||
                settingA == settingB)
                continue;
            const KeySetting& slotsA = table.setting[settingA];
            for (int k = 0; k < SLOT_COUNT; ++k) {
                const KeyAssign& input = slotsA.slot[k];
                if (!IsInput(input) || SeenBefore(slotsA, k))
                    continue;
                uint8_t maskB = SlotsBoundTo(table.setting[settingB], input);
                if (maskB != 0)
                    Add(pList, KEYCONFLICT_PLAYERS, input, a, b, settingA, settingB,
                        SlotsBoundTo(slotsA, input), maskB);
            }
        }
}

void FindSharedSettings(const PlayerSettingMap& map, KeyConflictList* pList) {
    const KeyAssign none = {KEYASSIGN_UNDEF, KEYASSIGN_UNDEF};
    for (int a = 0; a < PLAYER_COUNT; ++a)
        for (int b = a + 1; b < PLAYER_COUNT; ++b) {
            int setting = GetPlayerSetting(&map, a);
            if (setting != PLAYER_SETTING_NONE && setting == GetPlayerSetting(&map, b))
                Add(pList, KEYCONFLICT_SHARED_SETTING, none, a, b, setting, setting, 0, 0);
        }
}

} // namespace

bool FindKeyConflicts(const KeyAssignTable* pTable, const PlayerSettingMap* pMap,
                      KeyConflictList* pList) {
    if (pList == nullptr)
        return false;
    pList->count = 0;
    if (pTable == nullptr || pMap == nullptr)
        return false;
    FindSlotConflicts(*pTable, pList);
    FindPlayerConflicts(*pTable, *pMap, pList);
    FindSharedSettings(*pMap, pList);
    return true;
}
