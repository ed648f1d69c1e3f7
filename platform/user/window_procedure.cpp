// SendMessageA and the behaviour all windows share.
#include <cstdio>
#include <cstring>

#include "platform/common/unsupported.h"
#include "platform/user/controls.h"

namespace standin {

LRESULT CopyText(const std::string& text, char* buffer, std::size_t size) {
    if (buffer == nullptr || size == 0)
        return 0;
    std::size_t count = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return LRESULT(count);
}

LRESULT DefaultWindowProc(Window& window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETTEXT:
        window.text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        NotifyWindowsChanged();
        return TRUE;
    case WM_GETTEXT:
        return CopyText(window.text, reinterpret_cast<char*>(lParam), wParam);
    case WM_GETTEXTLENGTH:
        return LRESULT(window.text.size());
    case WM_SETFONT:
        window.hFont = reinterpret_cast<HFONT>(wParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(window.hFont);
    }
    return 0;
}

LRESULT UnsupportedMessage(const Window& window, UINT message, LRESULT failure) {
    char control[64];
    char text[32];
    std::snprintf(control, sizeof control, "%s control %d", ClassNameOf(window.kind), window.id);
    std::snprintf(text, sizeof text, "message 0x%X", message);
    ReportUnsupported(control, text);
    return failure;
}

void NotifyParent(HWND hControl, WORD code) {
    Window* control = FindWindowRecord(hControl);
    if (control == nullptr || control->hParent == nullptr)
        return;
    SendMessageA(control->hParent, WM_COMMAND, MAKEWPARAM(control->id, code),
                 reinterpret_cast<LPARAM>(hControl));
}

} // namespace standin

LRESULT WINAPI SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    standin::Window* window = standin::FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    switch (window->kind) {
    case standin::WindowKind::Dialog:
        return standin::DialogWindowProc(hWnd, Msg, wParam, lParam);
    case standin::WindowKind::MessageBox:
        return standin::MessageBoxWindowProc(hWnd, Msg, wParam, lParam);
    case standin::WindowKind::Button:
        return standin::ButtonProc(hWnd, Msg, wParam, lParam);
    case standin::WindowKind::Edit:
        return standin::EditProc(hWnd, Msg, wParam, lParam);
    case standin::WindowKind::Static:
        return standin::StaticProc(hWnd, Msg, wParam, lParam);
    case standin::WindowKind::ComboBox:
        return standin::ComboBoxProc(hWnd, Msg, wParam, lParam);
    case standin::WindowKind::TabControl:
        return standin::TabControlProc(hWnd, Msg, wParam, lParam);
    }
    return 0;
}
