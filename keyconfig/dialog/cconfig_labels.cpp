// CConfig::RefreshLabels: makes a setting the current one and shows its eight labels.
#include "keyconfig/dialog/cconfig.h"
#include "keyconfig/dialog/slot_label.h"

bool CConfig::RefreshLabels(int8_t setting) {
    if (setting < 0 || setting >= SETTING_COUNT)
        return false;
    currentSetting = setting;
    const KeySetting& shown = workingTable.setting[setting];
    for (int k = 0; k < SLOT_COUNT; ++k)
        ShowSlotLabel(hDlg, k, shown.slot[k]);
    return true;
}
