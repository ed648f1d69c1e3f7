// ConfigDialogBox: the procedure of the key-configuration dialog. It reaches the model only
// through pCConfig.
#include "keyconfig/dialog/config_dialog.h"

#include "app/app_state.h"
#include "app/text_output.h"
#include "keyconfig/dialog/cconfig.h"
#include "keyconfig/dialog/dialog_caption.h"
#include "res/resource.h"

namespace {

// Ends the dialog when no model exists.
const INT_PTR RESULT_NO_MODEL = IDB_CANCEL;

void StartUp(CConfig& config, HWND hDlg) {
    config.InitDialog(hDlg);
    SetTimer(hDlg, IDT_CAPTURE, 10, nullptr);
    config.RefreshLabels(0);
    if (ChosenDialogCaption() != nullptr)
        ShowWindowText(hDlg, ChosenDialogCaption());
    if (HICON hGameIcon = ChosenDialogIcon()) {
        // The game's icon in the caption (the small one) and in the task switcher.
        PostMessageA(hDlg, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(hGameIcon));
        PostMessageA(hDlg, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hGameIcon));
    } else {
        HICON hIcon = LoadIconA(AppState.hInstance, MAKEINTRESOURCEA(IDI_APP));
        PostMessageA(hDlg, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(hIcon));
    }
    OutputDebugStringA("ダイアログボックスの初期化完了\n");
}

void SwitchTab(CConfig& config, HWND hDlg) {
    HWND hTab = GetDlgItem(hDlg, IDC_SETTING_TAB);
    LRESULT selection = SendMessageA(hTab, TCM_GETCURSEL, 0, 0);
    config.RefreshLabels(int8_t(LOBYTE(selection)));
}

INT_PTR OnCommand(CConfig& config, HWND hDlg, WORD id) {
    switch (id) {
    case IDB_OK:
        config.dialogResult =
            config.SaveConfig() ? KEYCONFIG_DIALOG_OK_SAVED : KEYCONFIG_DIALOG_OK_NOT_SAVED;
        EndDialog(hDlg, 1);
        return TRUE;
    case IDCANCEL:
    case IDB_CANCEL:
        config.dialogResult = KEYCONFIG_DIALOG_CANCELLED;
        EndDialog(hDlg, 1);
        return TRUE;
    case IDB_INIT:
        config.SetDefaults();
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

INT_PTR CALLBACK ConfigDialogBox(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    if (pCConfig == nullptr) {
        OutputDebugStringA(
            "危険：pCConfigがNULLです！\nConfigDialogBoxをIDB_CANCELで強制終了します...");
        EndDialog(hDlg, RESULT_NO_MODEL);
        return TRUE;
    }
    CConfig& config = *pCConfig;
    switch (message) {
    case WM_INITDIALOG:
        StartUp(config, hDlg);
        return TRUE;
    case WM_NOTIFY:
        if (reinterpret_cast<const NMHDR*>(lParam)->code == UINT(TCN_SELCHANGE))
            SwitchTab(config, hDlg);
        return FALSE;
    case WM_COMMAND:
        return OnCommand(config, hDlg, LOWORD(wParam));
    case WM_TIMER:
        config.CaptureInput();
        return FALSE;
    case WM_DESTROY:
        KillTimer(hDlg, IDT_CAPTURE);
        return TRUE;
    default:
        return FALSE;
    }
}
