// The Edit class: read-only single-line edit boxes (templates offer no other kind), which
// show a text the program sets and ignore typing.
#include "platform/user/controls.h"

namespace platform {

LRESULT EditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window& edit = *FindWindowRecord(hWnd);
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_WANTARROWS;
    case WM_SETTEXT:
        DefaultWindowProc(edit, message, wParam, lParam);
        NotifyParent(hWnd, EN_CHANGE);
        return TRUE;
    case WM_CHAR:
        return 0;
    case WM_LBUTTONDOWN:
    case STANDIN_UM_CLICK:
        SetFocus(hWnd);
        return 0;
    case WM_SETFOCUS:
        NotifyParent(hWnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        NotifyParent(hWnd, EN_KILLFOCUS);
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
        return 0; // caret movement is not kept
    }
    if (message >= EM_GETSEL && message <= 0x00DF)
        return UnsupportedMessage(edit, message, 0);
    return DefaultWindowProc(edit, message, wParam, lParam);
}

} // namespace platform
