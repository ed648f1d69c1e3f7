// IsDialogMessageA: the dialog keyboard interface (Tab, Shift+Tab, arrows, Enter, Esc).
#include "platform/user/dialog_manager.h"
#include "platform/user/modal_loop.h"

namespace platform {
namespace {

void SendCommand(HWND hDlg, int id) {
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(hDlg, id)));
}

// Enter: the focused push button that shows the default look, else the default push
// button, else IDOK.
void PressEnter(HWND hDlg, HWND hFocus, LRESULT focusCode) {
    Window* dialog = FindWindowRecord(hDlg);
    if (dialog == nullptr)
        return;
    if (focusCode & DLGC_DEFPUSHBUTTON) {
        SendCommand(hDlg, GetDlgCtrlID(hFocus));
        return;
    }
    if (dialog->defaultId != 0) {
        HWND hDefault = GetDlgItem(hDlg, dialog->defaultId);
        if (hDefault != nullptr && !IsWindowEnabled(hDefault))
            return; // a disabled default button does not answer
        SendCommand(hDlg, dialog->defaultId);
        return;
    }
    SendCommand(hDlg, IDOK);
}

// True when the key was a dialog key and has been handled.
bool HandleDialogKey(HWND hDlg, const MSG& msg) {
    HWND hFocus = msg.hwnd == hDlg ? nullptr : msg.hwnd;
    LRESULT code = 0;
    if (hFocus != nullptr) {
        code = SendMessageA(hFocus, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
        if (code & DLGC_WANTMESSAGE)
            return false;
    }
    switch (msg.wParam) {
    case VK_TAB:
        if (code & DLGC_WANTTAB)
            return false;
        if (HWND next = GetNextDlgTabItem(hDlg, hFocus, GetKeyState(VK_SHIFT) < 0))
            MoveDialogFocus(hDlg, next);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (code & DLGC_WANTARROWS)
            return false;
        if (hFocus != nullptr) {
            BOOL previous = msg.wParam == VK_LEFT || msg.wParam == VK_UP;
            HWND next = GetNextDlgGroupItem(hDlg, hFocus, previous);
            if (next != nullptr && next != hFocus)
                MoveDialogFocus(hDlg, next);
        }
        return true;
    case VK_ESCAPE:
    case VK_CANCEL:
        SendCommand(hDlg, IDCANCEL);
        return true;
    case VK_RETURN:
        PressEnter(hDlg, hFocus, code);
        return true;
    }
    return false;
}

} // namespace
} // namespace platform

BOOL WINAPI IsDialogMessageA(HWND hDlg, LPMSG lpMsg) {
    if (hDlg == nullptr || lpMsg == nullptr || platform::FindWindowRecord(hDlg) == nullptr)
        return FALSE;
    if (lpMsg->hwnd == nullptr || platform::TopLevelOf(lpMsg->hwnd) != hDlg)
        return FALSE;
    if (lpMsg->message == WM_KEYDOWN && platform::HandleDialogKey(hDlg, *lpMsg))
        return TRUE;
    platform::DispatchToWindow(*lpMsg);
    return TRUE;
}
