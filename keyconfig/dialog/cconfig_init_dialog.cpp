// CConfig::InitDialog: fills the tabs and the player combo boxes and loads the configuration
// in effect as the dialog opens.
#include "keyconfig/dialog/cconfig.h"
#include "res/resource.h"

namespace {

// Tab i and combo item i stand for setting i.
const char* const SETTING_NAMES[SETTING_COUNT] = {
    "設定１", "設定２", "設定３", "設定４", "設定５", "設定６", "設定７", "設定８", "設定９",
};

} // namespace

bool CConfig::InitDialog(HWND hDialog) {
    hDlg = hDialog;

    HWND hTab = GetDlgItem(hDlg, IDC_SETTING_TAB);
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    for (int i = 0; i < SETTING_COUNT; ++i) {
        item.pszText = const_cast<LPSTR>(SETTING_NAMES[i]);
        SendMessageA(hTab, TCM_INSERTITEMA, WPARAM(i), reinterpret_cast<LPARAM>(&item));
    }

    // Explicit indexes keep CBS_SORT from reordering the items.
    for (int p = 0; p < PLAYER_COUNT; ++p) {
        HWND hCombo = GetDlgItem(hDlg, IDC_PLAYER1_COMBO + p);
        for (int i = 0; i < SETTING_COUNT; ++i)
            SendMessageA(hCombo, CB_INSERTSTRING, WPARAM(i),
                         reinterpret_cast<LPARAM>(SETTING_NAMES[i]));
    }

    if (!LoadConfig())
        SetDefaults();
    CommitTable();

    for (int p = 0; p < PLAYER_COUNT; ++p)
        SendMessageA(GetDlgItem(hDlg, IDC_PLAYER1_COMBO + p), CB_SETCURSEL,
                     WPARAM(INT_PTR(playerMap.player[p])), 0);
    return true;
}
