// CConfig::RefreshLabels: makes a setting the current one and shows its eight labels.
#include "app/text_output.h"
#include "keyconfig/assign_label.h"
#include "keyconfig/dialog/cconfig.h"
#include "res/resource.h"

bool CConfig::RefreshLabels(int8_t setting) {
    if (setting < 0 || setting >= SETTING_COUNT)
        return false;
    currentSetting = setting;
    const KeySetting& shown = workingTable.setting[setting];
    for (int k = 0; k < SLOT_COUNT; ++k) {
        char label[ASSIGN_LABEL_SIZE];
        BuildAssignLabel(shown.slot[k], label);
        ShowControlText(hDlg, IDC_ASSIGN_UP + k, label);
    }
    return true;
}
