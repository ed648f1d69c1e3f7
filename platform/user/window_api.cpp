// Window properties: styles, ids, instance, parent, enabled and visible state, texts,
// class names and rectangles.
#include <cstdio>
#include <cstring>

#include "platform/common/unsupported.h"
#include "platform/user/controls.h"
#include "platform/user/modal_loop.h"
#include "platform/user/window_tree.h"

namespace platform {
namespace {

Window* Find(HWND hWnd) {
    Window* window = FindWindowRecord(hWnd);
    if (window == nullptr)
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return window;
}

bool IsTopLevel(const Window& window) {
    return window.kind == WindowKind::Dialog || window.kind == WindowKind::MessageBox;
}

// Dialog units to pixels with fixed font metrics: an average character of 6 × 12 pixels
// (the template's 9-point font at 96 dpi). Frames and captions take no room.
LONG HorizontalPixels(short units) {
    return LONG(units) * 6 / 4;
}
LONG VerticalPixels(short units) {
    return LONG(units) * 12 / 8;
}

} // namespace
} // namespace platform

LONG_PTR WINAPI GetWindowLongPtrA(HWND hWnd, int nIndex) {
    platform::Window* window = platform::Find(hWnd);
    if (window == nullptr)
        return 0;
    switch (nIndex) {
    case GWL_STYLE:
        return LONG_PTR(LONG(window->style));
    case GWL_EXSTYLE:
        return LONG_PTR(LONG(window->exStyle));
    case GWLP_ID:
        return window->id;
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(window->hInstance);
    }
    platform::ReportUnsupported("GetWindowLongPtrA", "index " + std::to_string(nIndex));
    return 0;
}

// GWLP_HINSTANCE (-6) answers the handle's low 32 bits, which is all that a LONG holds.
LONG WINAPI GetWindowLongA(HWND hWnd, int nIndex) {
    return LONG(GetWindowLongPtrA(hWnd, nIndex));
}

HWND WINAPI GetParent(HWND hWnd) {
    platform::Window* window = platform::Find(hWnd);
    if (window == nullptr)
        return nullptr;
    // A child's parent, or a popup's owner.
    return window->hParent;
}

BOOL WINAPI IsWindow(HWND hWnd) {
    return platform::FindWindowRecord(hWnd) != nullptr;
}

BOOL WINAPI IsWindowEnabled(HWND hWnd) {
    platform::Window* window = platform::Find(hWnd);
    return window && !(window->style & WS_DISABLED);
}

BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable) {
    platform::Window* window = platform::Find(hWnd);
    if (window == nullptr)
        return FALSE;
    BOOL wasDisabled = (window->style & WS_DISABLED) ? TRUE : FALSE;
    if (bEnable == !wasDisabled)
        return wasDisabled;
    if (bEnable)
        window->style &= ~WS_DISABLED;
    else
        window->style |= WS_DISABLED;
    platform::NotifyWindowsChanged();
    SendMessageA(hWnd, WM_ENABLE, bEnable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL WINAPI IsWindowVisible(HWND hWnd) {
    for (platform::Window* window = platform::FindWindowRecord(hWnd); window != nullptr;
         window = platform::IsTopLevel(*window) ? nullptr
                                                : platform::FindWindowRecord(window->hParent))
        if (!(window->style & WS_VISIBLE))
            return FALSE;
    return platform::FindWindowRecord(hWnd) != nullptr;
}

BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow) {
    platform::Window* window = platform::Find(hWnd);
    if (window == nullptr)
        return FALSE;
    BOOL wasVisible = (window->style & WS_VISIBLE) ? TRUE : FALSE;
    if (nCmdShow == SW_HIDE)
        window->style &= ~WS_VISIBLE;
    else
        window->style |= WS_VISIBLE;
    platform::NotifyWindowsChanged();
    return wasVisible;
}

int WINAPI GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount) {
    if (lpString != nullptr && nMaxCount > 0)
        lpString[0] = '\0';
    if (platform::Find(hWnd) == nullptr)
        return 0;
    return int(SendMessageA(hWnd, WM_GETTEXT, WPARAM(nMaxCount < 0 ? 0 : nMaxCount),
                            reinterpret_cast<LPARAM>(lpString)));
}

int WINAPI GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount) {
    if (lpString != nullptr && nMaxCount > 0)
        lpString[0] = 0;
    if (platform::Find(hWnd) == nullptr)
        return 0;
    return int(SendMessageW(hWnd, WM_GETTEXT, WPARAM(nMaxCount < 0 ? 0 : nMaxCount),
                            reinterpret_cast<LPARAM>(lpString)));
}

BOOL WINAPI SetWindowTextA(HWND hWnd, LPCSTR lpString) {
    if (platform::Find(hWnd) == nullptr)
        return FALSE;
    return SendMessageA(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) ? TRUE : FALSE;
}

BOOL WINAPI SetWindowTextW(HWND hWnd, LPCWSTR lpString) {
    if (platform::Find(hWnd) == nullptr)
        return FALSE;
    return SendMessageW(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) ? TRUE : FALSE;
}

int WINAPI GetClassNameA(HWND hWnd, LPSTR lpClassName, int nMaxCount) {
    platform::Window* window = platform::Find(hWnd);
    if (window == nullptr || nMaxCount <= 0)
        return 0;
    return int(platform::CopyText(platform::ClassNameOf(window->kind), lpClassName,
                                  std::size_t(nMaxCount)));
}

BOOL WINAPI GetWindowRect(HWND hWnd, RECT* lpRect) {
    platform::Window* window = platform::Find(hWnd);
    if (window == nullptr || lpRect == nullptr)
        return FALSE;
    LONG left = platform::HorizontalPixels(window->x);
    LONG top = platform::VerticalPixels(window->y);
    if (!platform::IsTopLevel(*window))
        if (platform::Window* parent = platform::FindWindowRecord(window->hParent)) {
            left += platform::HorizontalPixels(parent->x);
            top += platform::VerticalPixels(parent->y);
        }
    *lpRect = RECT{left, top, left + platform::HorizontalPixels(window->cx),
                   top + platform::VerticalPixels(window->cy)};
    return TRUE;
}
