// Editing functions for a game's own screen.
#include "keyconfig/key_edit.h"

#include "keyconfig/model/input_kinds.h"
#include "keyconfig/saved/defaults_in_effect.h"

namespace {

bool ValidSetting(int setting) {
    return setting >= 0 && setting < SETTING_COUNT;
}

} // namespace

bool SetKeySlot(KeyAssignTable* pTable, int setting, int slot, KeyAssign input, KeySlotEdit edit,
                int* pSwappedSlot) {
    if (pSwappedSlot != nullptr)
        *pSwappedSlot = -1;
    if (pTable == nullptr || !ValidSetting(setting) || slot < 0 || slot >= SLOT_COUNT)
        return false;
    KeySetting& edited = pTable->setting[setting];
    if (edit == KEYSLOT_SWAP && IsInput(input)) {
        for (int k = 0; k < SLOT_COUNT; ++k) {
            if (k == slot || !SameInput(edited.slot[k], input))
                continue;
            edited.slot[k] = edited.slot[slot];
            if (pSwappedSlot != nullptr)
                *pSwappedSlot = k;
            break;
        }
    }
    edited.slot[slot] = input;
    return true;
}

bool ResetKeySetting(KeyAssignTable* pTable, int setting) {
    if (pTable == nullptr || !ValidSetting(setting))
        return false;
    KeyAssignTable defaults;
    FillDefaultTableInEffect(&defaults);
    pTable->setting[setting] = defaults.setting[setting];
    return true;
}

bool ResetKeyConfig(KeyAssignTable* pTable, PlayerSettingMap* pMap) {
    if (pTable == nullptr || pMap == nullptr)
        return false;
    FillDefaultTableInEffect(pTable);
    FillDefaultPlayerMapInEffect(pMap);
    return true;
}
