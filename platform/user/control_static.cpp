// The Static class: text labels.
#include "platform/user/controls.h"

namespace platform {

LRESULT StaticProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window& label = *FindWindowRecord(hWnd);
    if (message == WM_GETDLGCODE)
        return DLGC_STATIC;
    if (message >= 0x0170 && message <= 0x017F) // STM_ messages (icons, images)
        return UnsupportedMessage(label, message, 0);
    return DefaultWindowProc(label, message, wParam, lParam);
}

} // namespace platform
