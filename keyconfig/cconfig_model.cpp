// CConfig's construction, defaults, commit and copy-out, and the process-wide pCConfig.
#include "keyconfig/cconfig.h"

#include <cstring>

#include "input/cinput.h"

CConfig* pCConfig = nullptr;

namespace {

void SetDevice(KeySetting& setting, int16_t device) {
    for (KeyAssign& assign : setting.slot)
        assign.device = device;
}

void SetCodes(KeySetting& setting, const int16_t (&codes)[SLOT_COUNT]) {
    for (int k = 0; k < SLOT_COUNT; ++k)
        setting.slot[k].code = codes[k];
}

void SetDefaultPlayerMap(PlayerSettingMap& map) {
    for (int p = 0; p < PLAYER_COUNT; ++p)
        map.player[p] = static_cast<int8_t>(p);
}

} // namespace

CConfig::CConfig(CInput* pInputSystem)
    : pInput(pInputSystem), hDlg(nullptr),
      trackedPadCount(pInputSystem->GetPadCount()), playerMap{}, currentSetting(0),
      committedTable{}, workingTable{}, prevPadDirs{}, prevPadButtons{}, slotEditBoxes{} {
    SetDefaultPlayerMap(playerMap);
    for (KeySetting& setting : workingTable.setting)
        for (KeyAssign& assign : setting.slot)
            assign = KeyAssign{KEYASSIGN_UNDEF, KEYASSIGN_UNDEF};
}

CConfig::~CConfig() {}

void CConfig::SetDefaults() {
    // Cursor keys and A, S, D, K; then the keypad's 8, 2, 4, 6 and J, K, L, semicolon.
    static const int16_t KEYBOARD_CODES[2][SLOT_COUNT] = {{200, 208, 203, 205, 30, 31, 32, 37},
                                                          {72, 80, 75, 77, 36, 37, 38, 39}};
    // The four directions and buttons 1 to 4 of pads 1 to 3.
    static const int16_t PAD_CODES[SLOT_COUNT] = {
        PAD_DIR_UP, PAD_DIR_DOWN, PAD_DIR_LEFT, PAD_DIR_RIGHT, 0, 1, 2, 3};

    SetDevice(workingTable.setting[0], KEYASSIGN_KEYBOARD);
    SetDevice(workingTable.setting[1], KEYASSIGN_KEYBOARD);
    SetCodes(workingTable.setting[0], KEYBOARD_CODES[0]);
    SetCodes(workingTable.setting[1], KEYBOARD_CODES[1]);
    for (int pad = 0; pad < 3; ++pad)
        SetDevice(workingTable.setting[2 + pad], static_cast<int16_t>(pad));
    for (int pad = 0; pad < 3; ++pad)
        SetCodes(workingTable.setting[2 + pad], PAD_CODES);
    for (int s = 5; s < SETTING_COUNT; ++s)
        for (KeyAssign& assign : workingTable.setting[s].slot)
            assign = KeyAssign{KEYASSIGN_UNDEF, KEYASSIGN_UNDEF};
    RefreshLabels(currentSetting);
    SetDefaultPlayerMap(playerMap);
}

void CConfig::CommitTable() {
    std::memcpy(&committedTable, &workingTable, sizeof(KeyAssignTable));
}

void CConfig::CopyResult(KeyAssignTable* tableOut, PlayerSettingMap* mapOut) const {
    std::memcpy(tableOut, &committedTable, sizeof(KeyAssignTable));
    std::memcpy(mapOut, &playerMap, sizeof(PlayerSettingMap));
}
