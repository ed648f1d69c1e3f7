// Editing a table and map as a game's own rebinding screen does.
#pragma once

#include "key_assign.h"

enum KeySlotEdit {
    KEYSLOT_SET,  // the slot takes the input; a slot that already held it keeps it
    KEYSLOT_SWAP, // as game menus do: the other slot of the setting that held the input takes
                  // the slot's old value, so the input stays bound once in the setting
};

// Sets slot 0..7 of setting 0..8. *pSwappedSlot (may be null) gets the slot that took the old
// value, or -1. An UNDEF or empty input swaps with nothing. False, and nothing changed, for a
// null table or a setting or slot out of range.
bool SetKeySlot(KeyAssignTable* pTable, int setting, int slot, KeyAssign input, KeySlotEdit edit,
                int* pSwappedSlot);

// Setting 0..8 as the defaults have it (the game's own, SetKeyConfigDefaults, or the
// built-in ones). False for a null table or a setting out of range.
bool ResetKeySetting(KeyAssignTable* pTable, int setting);

// The whole table and the map as the defaults have them, as 初期化 does. False for a null
// table or map.
bool ResetKeyConfig(KeyAssignTable* pTable, PlayerSettingMap* pMap);
