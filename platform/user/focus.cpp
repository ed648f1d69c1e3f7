// The keyboard focus: one window of the thread, or none.
#include "platform/platform.h"
#include "platform/common/service_resets.h"
#include "platform/user/window_tree.h"

namespace platform {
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

} // namespace platform

HWND WINAPI GetFocus() {
    return platform::focus;
}

HWND WINAPI SetFocus(HWND hWnd) {
    HWND previous = platform::focus;
    if (hWnd != nullptr && platform::FindWindowRecord(hWnd) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if (hWnd == previous)
        return previous;
    // WM_KILLFOCUS comes before the focus moves, WM_SETFOCUS after.
    if (previous != nullptr)
        SendMessageA(previous, WM_KILLFOCUS, WPARAM(hWnd), 0);
    platform::focus = hWnd;
    platform::NotifyWindowsChanged();
    if (hWnd != nullptr)
        SendMessageA(hWnd, WM_SETFOCUS, WPARAM(previous), 0);
    return previous;
}
