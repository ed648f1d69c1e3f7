// The Button class: push buttons (templates offer no other kind).
#include "platform/user/controls.h"

namespace platform {
namespace {

void Clicked(HWND hWnd) {
    Window* button = FindWindowRecord(hWnd);
    if (button == nullptr)
        return;
    NotifyWindowsChanged();
    NotifyParent(hWnd, BN_CLICKED);
}

LRESULT DialogCode(const Window& button) {
    DWORD type = button.style & BS_TYPEMASK;
    if (type == BS_PUSHBUTTON)
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    if (type == BS_DEFPUSHBUTTON)
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    return DLGC_BUTTON;
}

} // namespace

LRESULT ButtonProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window& button = *FindWindowRecord(hWnd);
    switch (message) {
    case WM_GETDLGCODE:
        return DialogCode(button);
    case BM_SETSTYLE:
        button.style = (button.style & 0xFFFF0000) | LOWORD(wParam);
        NotifyWindowsChanged(); // with or without redraw, a front end draws it anew
        return 0;
    case BM_CLICK:
    case STANDIN_UM_CLICK:
        // As a mouse click: the button takes the focus, goes down and comes up.
        SendMessageA(hWnd, WM_LBUTTONDOWN, 0, 0);
        SendMessageA(hWnd, WM_LBUTTONUP, 0, 0);
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(hWnd);
        if (Window* pressed = FindWindowRecord(hWnd))
            pressed->bPushed = true;
        return 0;
    case WM_LBUTTONUP:
        if (button.bPushed) {
            button.bPushed = false;
            Clicked(hWnd);
        }
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE)
            button.bPushed = true;
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE && button.bPushed) {
            button.bPushed = false;
            Clicked(hWnd);
        }
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (button.style & BS_NOTIFY)
            NotifyParent(hWnd, message == WM_SETFOCUS ? BN_SETFOCUS : BN_KILLFOCUS);
        return 0;
    }
    if (message >= BM_GETCHECK && message <= 0x00FF)
        return UnsupportedMessage(button, message, 0);
    return DefaultWindowProc(button, message, wParam, lParam);
}

} // namespace platform
