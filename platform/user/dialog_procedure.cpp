// A dialog's window procedure: the dialog procedure first, then the default dialog
// processing for what it leaves alone (as DefDlgProc).
#include "platform/user/controls.h"
#include "platform/user/dialog_manager.h"

namespace platform {
namespace {

void SetDefaultId(Window& dialog, int id) {
    dialog.defaultId = id;
    HWND hFocus = GetFocus();
    Window* focused = FindWindowRecord(hFocus);
    bool pushHasFocus = focused && focused->hParent == dialog.hWnd && IsPushButton(*focused);
    ShowDefaultLook(dialog, pushHasFocus ? hFocus : nullptr);
}

LRESULT DefaultDialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* dialog = FindWindowRecord(hWnd);
    if (dialog == nullptr)
        return 0;
    switch (message) {
    case WM_SETICON: {
        HICON& slot = wParam == ICON_BIG ? dialog->hIconBig : dialog->hIconSmall;
        HICON previous = slot;
        slot = reinterpret_cast<HICON>(lParam);
        NotifyWindowsChanged();
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_GETICON:
        return reinterpret_cast<LRESULT>(wParam == ICON_BIG ? dialog->hIconBig
                                                            : dialog->hIconSmall);
    case DM_GETDEFID:
        return dialog->defaultId ? MAKELONG(dialog->defaultId, DC_HASDEFID) : 0;
    case DM_SETDEFID:
        SetDefaultId(*dialog, int(wParam));
        return TRUE;
    case WM_NEXTDLGCTL: {
        HWND target = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                                     : GetNextDlgTabItem(hWnd, GetFocus(), wParam != 0);
        if (target != nullptr)
            MoveDialogFocus(hWnd, target);
        return 0;
    }
    case WM_CLOSE: {
        HWND hCancel = GetDlgItem(hWnd, IDCANCEL);
        if (hCancel == nullptr || IsWindowEnabled(hCancel))
            PostMessageA(hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                         reinterpret_cast<LPARAM>(hCancel));
        return 0;
    }
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE)
            SendMessageA(hWnd, WM_CLOSE, 0, 0);
        return 0;
    }
    return DefaultWindowProc(*dialog, message, wParam, lParam);
}

} // namespace

LRESULT DialogWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* dialog = FindWindowRecord(hWnd);
    INT_PTR handled =
        dialog->pDialogProc ? dialog->pDialogProc(hWnd, message, wParam, lParam) : FALSE;
    // WM_INITDIALOG answers with the procedure's own value; for other messages a procedure
    // that handled one answers 0 (DWLP_MSGRESULT is not offered).
    if (message == WM_INITDIALOG)
        return handled;
    if (handled)
        return 0;
    return DefaultDialogProc(hWnd, message, wParam, lParam);
}

} // namespace platform
