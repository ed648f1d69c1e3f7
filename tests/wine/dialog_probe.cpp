// A small program that opens the real IDD_KEYCONFIG template with a procedure of its own and
// writes what it sees to "probe.log" in the current directory: which edit box had the focus when
// DirectInput saw a key go down, and how the dialog ended. The end-to-end scripts use it to
// prove that X key presses and clicks reach the dialog manager and the DirectInput keyboard.
#include <windows.h>
#include <commctrl.h>
#include <dinput.h>

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "res/resource.h"

namespace {

const UINT kPollMs = 10;

IDirectInput7A* pDirectInput;
IDirectInputDevice7A* pKeyboard;
BYTE prevKeys[256];
FILE* pLog;

void Log(const char* pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    vfprintf(pLog, pszFormat, args);
    va_end(args);
    fflush(pLog);
}

bool OpenKeyboard(HINSTANCE hInstance) {
    if (DirectInputCreateEx(hInstance, DIRECTINPUT_VERSION, IID_IDirectInput7A,
                            reinterpret_cast<void**>(&pDirectInput), nullptr) != DI_OK)
        return false;
    if (pDirectInput->CreateDeviceEx(GUID_SysKeyboard, IID_IDirectInputDevice7A,
                                     reinterpret_cast<void**>(&pKeyboard), nullptr) != DI_OK)
        return false;
    return pKeyboard->SetDataFormat(&c_dfDIKeyboard) == DI_OK &&
           pKeyboard->SetCooperativeLevel(nullptr, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND) == DI_OK;
}

// One poll: the lowest newly pressed scan code goes into the focused edit box, which then
// hands the focus on, as the key configuration does.
void Poll(HWND hDlg) {
    BYTE keys[256] = {};
    pKeyboard->Acquire();
    if (pKeyboard->GetDeviceState(sizeof keys, keys) != DI_OK)
        return;
    int pressed = -1;
    for (int code = 0; code < 256 && pressed < 0; ++code)
        if ((keys[code] & 0x80) && !(prevKeys[code] & 0x80))
            pressed = code;
    memcpy(prevKeys, keys, sizeof keys);
    int focus = GetDlgCtrlID(GetFocus());
    if (pressed < 0 || pressed == DIK_TAB || focus < IDC_ASSIGN_UP || focus > IDC_ASSIGN_BTN4)
        return;
    Log("key %d %02X\n", focus, pressed);
    char szText[8];
    snprintf(szText, sizeof szText, "%02X", pressed);
    SetDlgItemTextA(hDlg, focus, szText);
    SetFocus(GetDlgItem(hDlg, focus == IDC_ASSIGN_BTN4 ? IDB_OK : focus + 1));
}

void FillControls(HWND hDlg) {
    static const char* const kNames[9] = {"設定１", "設定２", "設定３", "設定４", "設定５",
                                          "設定６", "設定７", "設定８", "設定９"};
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    for (int i = 0; i < 9; ++i) {
        item.pszText = const_cast<char*>(kNames[i]);
        SendDlgItemMessageA(hDlg, IDC_SETTING_TAB, TCM_INSERTITEMA, i,
                            reinterpret_cast<LPARAM>(&item));
        for (int p = 0; p < 5; ++p)
            SendDlgItemMessageA(hDlg, IDC_PLAYER1_COMBO + p, CB_INSERTSTRING, i,
                                reinterpret_cast<LPARAM>(kNames[i]));
    }
    for (int p = 0; p < 5; ++p)
        SendDlgItemMessageA(hDlg, IDC_PLAYER1_COMBO + p, CB_SETCURSEL, p, 0);
}

INT_PTR CALLBACK ProbeDialog(HWND hDlg, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        FillControls(hDlg);
        SetTimer(hDlg, IDT_CAPTURE, kPollMs, nullptr);
        Log("open\n");
        return TRUE;
    case WM_TIMER:
        Poll(hDlg);
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDB_OK || LOWORD(wParam) == IDB_CANCEL ||
            LOWORD(wParam) == IDCANCEL) {
            Log("end %d\n", LOWORD(wParam));
            EndDialog(hDlg, 1);
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        KillTimer(hDlg, IDT_CAPTURE);
        return TRUE;
    }
    return FALSE;
}

} // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int) {
    pLog = fopen("probe.log", "wb");
    if (pLog == nullptr)
        return 2;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    if (!OpenKeyboard(hInstance)) {
        Log("no keyboard\n");
        return 3;
    }
    INT_PTR result =
        DialogBoxParamA(hInstance, MAKEINTRESOURCEA(IDD_KEYCONFIG), nullptr, ProbeDialog, 0);
    Log("result %d\n", static_cast<int>(result));
    fclose(pLog);
    return result == 1 ? 0 : 4;
}
