// Controls of a dialog by id.
#include "platform/platform.h"
#include "platform/user/window_tree.h"

HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem) {
    platform::Window* dialog = platform::FindWindowRecord(hDlg);
    if (dialog == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    for (std::size_t i = 0; i < dialog->children.size(); ++i)
        if (dialog->childIds[i] == nIDDlgItem && platform::FindWindowRecord(dialog->children[i]))
            return dialog->children[i];
    SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
    return nullptr;
}

int WINAPI GetDlgCtrlID(HWND hWnd) {
    platform::Window* window = platform::FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return window->id;
}

BOOL WINAPI SetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPCSTR lpString) {
    HWND hControl = GetDlgItem(hDlg, nIDDlgItem);
    if (hControl == nullptr)
        return FALSE;
    return SendMessageA(hControl, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) ? TRUE : FALSE;
}

UINT WINAPI GetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPSTR lpString, int cchMax) {
    HWND hControl = GetDlgItem(hDlg, nIDDlgItem);
    if (hControl == nullptr) {
        if (lpString != nullptr && cchMax > 0)
            lpString[0] = '\0';
        return 0;
    }
    return UINT(SendMessageA(hControl, WM_GETTEXT, WPARAM(cchMax < 0 ? 0 : cchMax),
                             reinterpret_cast<LPARAM>(lpString)));
}

BOOL WINAPI SetDlgItemTextW(HWND hDlg, int nIDDlgItem, LPCWSTR lpString) {
    HWND hControl = GetDlgItem(hDlg, nIDDlgItem);
    if (hControl == nullptr)
        return FALSE;
    return SendMessageW(hControl, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) ? TRUE : FALSE;
}

UINT WINAPI GetDlgItemTextW(HWND hDlg, int nIDDlgItem, LPWSTR lpString, int cchMax) {
    HWND hControl = GetDlgItem(hDlg, nIDDlgItem);
    if (hControl == nullptr) {
        if (lpString != nullptr && cchMax > 0)
            lpString[0] = 0;
        return 0;
    }
    return UINT(SendMessageW(hControl, WM_GETTEXT, WPARAM(cchMax < 0 ? 0 : cchMax),
                             reinterpret_cast<LPARAM>(lpString)));
}

LRESULT WINAPI SendDlgItemMessageA(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam,
                                   LPARAM lParam) {
    HWND hControl = GetDlgItem(hDlg, nIDDlgItem);
    return hControl ? SendMessageA(hControl, Msg, wParam, lParam) : 0;
}
