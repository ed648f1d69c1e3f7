// The keyboard focus: one window of the thread, or none.
#include "platform/seam.h"
#include "platform/common/service_resets.h"
#include "platform/user/window_tree.h"

namespace standin {
namespace {

HWND focus = nullptr;

} // namespace

void ResetFocus() {
    focus = nullptr;
}

// A window that is being destroyed loses the focus without further messages.
void ForgetFocusIn(HWND hWnd) {
    if (focus == hWnd) {
        focus = nullptr;
        NotifyWindowsChanged();
    }
}

} // namespace standin

HWND WINAPI GetFocus() {
    return standin::focus;
}

HWND WINAPI SetFocus(HWND hWnd) {
    HWND previous = standin::focus;
    if (hWnd != nullptr && standin::FindWindowRecord(hWnd) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if (hWnd == previous)
        return previous;
    // WM_KILLFOCUS comes before the focus moves, WM_SETFOCUS after.
    if (previous != nullptr)
        SendMessageA(previous, WM_KILLFOCUS, WPARAM(hWnd), 0);
    standin::focus = hWnd;
    standin::NotifyWindowsChanged();
    if (hWnd != nullptr)
        SendMessageA(hWnd, WM_SETFOCUS, WPARAM(previous), 0);
    return previous;
}
