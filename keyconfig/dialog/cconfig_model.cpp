// CConfig's construction, defaults, commit and copy-out, and the process-wide pCConfig.
#include "keyconfig/dialog/cconfig.h"

#include <cstring>

#include "input/cinput.h"
#include "keyconfig/dialog/dialog_open.h"
#include "keyconfig/pads/pad_identity_list.h"
#include "keyconfig/saved/default_config.h"
#include "keyconfig/saved/defaults_in_effect.h"

CConfig* pCConfig = nullptr;

bool KeyConfigDialogIsOpen() {
    return pCConfig != nullptr;
}

CConfig::CConfig(CInput* pInputSystem)
    : pInput(pInputSystem), hDlg(nullptr),
      trackedPadCount(pInputSystem->GetPadCount()), playerMap{},
      currentSetting(0), committedTable{}, workingTable{}, prevPadDirs{}, prevPadButtons{},
      slotEditBoxes{}, tablePads{}, dialogResult(KEYCONFIG_DIALOG_NOT_SHOWN) {
    FillDefaultPlayerMap(&playerMap);
    ListPresentPads(*pInputSystem, &tablePads);
    for (KeySetting& setting : workingTable.setting)
        for (KeyAssign& assign : setting.slot)
            assign = KeyAssign{KEYASSIGN_UNDEF, KEYASSIGN_UNDEF};
}

CConfig::~CConfig() {}

void CConfig::SetDefaults() {
    FillDefaultTableInEffect(&workingTable);
    RefreshLabels(currentSetting);
    FillDefaultPlayerMapInEffect(&playerMap);
}

void CConfig::CommitTable() {
    std::memcpy(&committedTable, &workingTable, sizeof(KeyAssignTable));
}

void CConfig::CopyResult(KeyAssignTable* tableOut, PlayerSettingMap* mapOut) const {
    std::memcpy(tableOut, &committedTable, sizeof(KeyAssignTable));
    std::memcpy(mapOut, &playerMap, sizeof(PlayerSettingMap));
}
