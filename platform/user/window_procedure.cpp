// SendMessageA, SendMessageW and the behaviour all windows share. The window procedures take
// texts as UTF-16 (the W form of a message); SendMessageA converts the texts it carries through
// the ANSI code page.
#include <cstdio>
#include <cstring>

#include "platform/common/unsupported.h"
#include "platform/user/controls.h"
#include "platform/user/window_text.h"

namespace platform {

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
        if (lParam != 0)
            window.text.assign(reinterpret_cast<const WCHAR*>(lParam));
        else
            window.text.clear();
        NotifyWindowsChanged();
        return TRUE;
    case WM_GETTEXT:
        return CopyWideText(window.text, reinterpret_cast<WCHAR*>(lParam), wParam);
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

} // namespace platform

namespace platform {
namespace {

LRESULT Dispatch(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    switch (window->kind) {
    case WindowKind::Dialog:
        return DialogWindowProc(hWnd, message, wParam, lParam);
    case WindowKind::MessageBox:
        return MessageBoxWindowProc(hWnd, message, wParam, lParam);
    case WindowKind::Button:
        return ButtonProc(hWnd, message, wParam, lParam);
    case WindowKind::Edit:
        return EditProc(hWnd, message, wParam, lParam);
    case WindowKind::Static:
        return StaticProc(hWnd, message, wParam, lParam);
    case WindowKind::ComboBox:
        return ComboBoxProc(hWnd, message, wParam, lParam);
    case WindowKind::TabControl:
        return TabControlProc(hWnd, message, wParam, lParam);
    }
    return 0;
}

// A window's whole text in the W form.
std::u16string TextOf(HWND hWnd) {
    std::u16string text(std::size_t(Dispatch(hWnd, WM_GETTEXTLENGTH, 0, 0)) + 1, u'\0');
    LRESULT length =
        Dispatch(hWnd, WM_GETTEXT, WPARAM(text.size()), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(std::size_t(length < 0 ? 0 : length));
    return text;
}

} // namespace
} // namespace platform

LRESULT WINAPI SendMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    return platform::Dispatch(hWnd, Msg, wParam, lParam);
}

LRESULT WINAPI SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    using platform::Dispatch;
    if (platform::FindWindowRecord(hWnd) == nullptr)
        return Dispatch(hWnd, Msg, wParam, lParam);
    switch (Msg) {
    case WM_SETTEXT:
    case CB_ADDSTRING:
    case CB_INSERTSTRING: {
        // One buffer kept for every call: the capture sets labels on every pass.
        static std::u16string& text = *new std::u16string(256, u'\0');
        platform::FromAnsiInto(reinterpret_cast<const char*>(lParam), text);
        return Dispatch(hWnd, Msg, wParam, lParam ? reinterpret_cast<LPARAM>(text.c_str()) : 0);
    }
    case WM_GETTEXT:
        return platform::CopyText(platform::ToAnsi(platform::TextOf(hWnd)),
                                  reinterpret_cast<char*>(lParam), wParam);
    case WM_GETTEXTLENGTH:
        return LRESULT(platform::ToAnsi(platform::TextOf(hWnd)).size());
    case CB_GETLBTEXT:
    case CB_GETLBTEXTLEN: {
        LRESULT length = Dispatch(hWnd, CB_GETLBTEXTLEN, wParam, 0);
        if (length == CB_ERR || (Msg == CB_GETLBTEXT && lParam == 0))
            return CB_ERR;
        std::u16string text(std::size_t(length) + 1, u'\0');
        Dispatch(hWnd, CB_GETLBTEXT, wParam, reinterpret_cast<LPARAM>(&text[0]));
        text.resize(std::size_t(length));
        std::string bytes = platform::ToAnsi(text);
        if (Msg == CB_GETLBTEXT)
            std::memcpy(reinterpret_cast<char*>(lParam), bytes.c_str(), bytes.size() + 1);
        return LRESULT(bytes.size());
    }
    }
    return Dispatch(hWnd, Msg, wParam, lParam);
}
