// The tabs and combo boxes of the key-configuration template filled as the component fills
// them: nine settings, player p + 1 on setting p + 1. For the terminal's test dialogs.
#pragma once

#include "platform/platform.h"
#include "res/resource.h"

inline void FillSettingControls(HWND hDlg) {
    static const char* const kSettingNames[9] = {"設定１", "設定２", "設定３", "設定４", "設定５",
                                                 "設定６", "設定７", "設定８", "設定９"};
    TCITEMA tab{};
    tab.mask = TCIF_TEXT;
    for (int i = 0; i < 9; ++i) {
        tab.pszText = const_cast<LPSTR>(kSettingNames[i]);
        SendMessageA(GetDlgItem(hDlg, IDC_SETTING_TAB), TCM_INSERTITEMA, WPARAM(i),
                     reinterpret_cast<LPARAM>(&tab));
    }
    for (int player = 0; player < 5; ++player) {
        HWND hCombo = GetDlgItem(hDlg, IDC_PLAYER1_COMBO + player);
        for (int i = 0; i < 9; ++i)
            SendMessageA(hCombo, CB_INSERTSTRING, WPARAM(i),
                         reinterpret_cast<LPARAM>(kSettingNames[i]));
        SendMessageA(hCombo, CB_SETCURSEL, WPARAM(player), 0);
    }
}
