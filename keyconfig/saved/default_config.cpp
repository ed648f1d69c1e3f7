// The built-in table and player map.
#include "keyconfig/saved/default_config.h"

#include "platform/platform.h"

namespace {

void SetDevice(KeySetting& setting, int16_t device) {
    for (KeyAssign& assign : setting.slot)
        assign.device = device;
}

void SetCodes(KeySetting& setting, const int16_t (&codes)[SLOT_COUNT]) {
    for (int k = 0; k < SLOT_COUNT; ++k)
        setting.slot[k].code = codes[k];
}

} // namespace

void FillDefaultTable(KeyAssignTable* pTable) {
    static const int16_t KEYBOARD_CODES[2][SLOT_COUNT] = {
        {DIK_UP, DIK_DOWN, DIK_LEFT, DIK_RIGHT, DIK_A, DIK_S, DIK_D, DIK_K},
        {DIK_NUMPAD8, DIK_NUMPAD2, DIK_NUMPAD4, DIK_NUMPAD6, DIK_J, DIK_K, DIK_L, DIK_SEMICOLON}};
    // The four directions and buttons 1 to 4 of pads 1 to 3.
    static const int16_t PAD_CODES[SLOT_COUNT] = {
        PAD_DIR_UP, PAD_DIR_DOWN, PAD_DIR_LEFT, PAD_DIR_RIGHT, 0, 1, 2, 3};

    SetDevice(pTable->setting[0], KEYASSIGN_KEYBOARD);
    SetDevice(pTable->setting[1], KEYASSIGN_KEYBOARD);
    SetCodes(pTable->setting[0], KEYBOARD_CODES[0]);
    SetCodes(pTable->setting[1], KEYBOARD_CODES[1]);
    for (int pad = 0; pad < 3; ++pad)
        SetDevice(pTable->setting[2 + pad], static_cast<int16_t>(pad));
    for (int pad = 0; pad < 3; ++pad)
        SetCodes(pTable->setting[2 + pad], PAD_CODES);
    for (int s = 5; s < SETTING_COUNT; ++s)
        for (KeyAssign& assign : pTable->setting[s].slot)
            assign = KeyAssign{KEYASSIGN_UNDEF, KEYASSIGN_UNDEF};
}

void FillDefaultPlayerMap(PlayerSettingMap* pMap) {
    for (int p = 0; p < PLAYER_COUNT; ++p)
        pMap->player[p] = static_cast<int8_t>(p);
}
