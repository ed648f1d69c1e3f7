// CConfig::InitDialog: fills the tabs and the player combo boxes and loads the configuration
// in effect as the dialog opens.
#include "app/text_output.h"
#include "keyconfig/dialog/cconfig.h"
#include "app/texts/component_texts.h"
#include "res/resource.h"

namespace {

// Tab i and combo item i stand for setting i.
const char* SettingName(int i) {
    return ComponentText(ComponentTextId(COMPONENT_TEXT_SETTING_1 + i));
}

} // namespace
bool CConfig::InitDialog(HWND hDialog) {
    hDlg = hDialog;

    HWND hTab = GetDlgItem(hDlg, IDC_SETTING_TAB);
    for (int i = 0; i < SETTING_COUNT; ++i)
        InsertTabText(hTab, i, SettingName(i));

    // Explicit indexes keep CBS_SORT from reordering the items.
    for (int p = 0; p < PLAYER_COUNT; ++p) {
        HWND hCombo = GetDlgItem(hDlg, IDC_PLAYER1_COMBO + p);
        for (int i = 0; i < SETTING_COUNT; ++i)
            InsertComboText(hCombo, i, SettingName(i));
    }

    if (!LoadConfig())
        SetDefaults();
    CommitTable();

    for (int p = 0; p < PLAYER_COUNT; ++p)
        SendMessageA(GetDlgItem(hDlg, IDC_PLAYER1_COMBO + p), CB_SETCURSEL,
                     WPARAM(INT_PTR(playerMap.player[p])), 0);
    return true;
}
