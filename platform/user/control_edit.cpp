// The Edit class: single-line edit boxes. A read-only box ignores typing.
#include "platform/user/controls.h"

namespace standin {
namespace {

const int kTextLimit = 30000; // the default limit of an edit box

bool IsLeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// The start of the character that ends at byte `end` (code page 932).
int PreviousCharacter(const std::string& text, int end) {
    int at = 0, previous = 0;
    while (at < end) {
        previous = at;
        at += IsLeadByte(static_cast<unsigned char>(text[std::size_t(at)])) ? 2 : 1;
    }
    return previous;
}

void ClampSelection(Window& edit) {
    int length = int(edit.text.size());
    if (edit.selStart > length)
        edit.selStart = length;
    if (edit.selEnd > length)
        edit.selEnd = length;
}

void Type(HWND hWnd, Window& edit, unsigned char c) {
    if (edit.style & ES_READONLY)
        return;
    int start = edit.selStart < edit.selEnd ? edit.selStart : edit.selEnd;
    int end = edit.selStart < edit.selEnd ? edit.selEnd : edit.selStart;
    if (c == '\b') {
        if (start == end && start > 0)
            start = PreviousCharacter(edit.text, start);
        edit.text.erase(std::size_t(start), std::size_t(end - start));
    } else if (c >= 0x20) {
        if (int(edit.text.size()) - (end - start) >= kTextLimit)
            return;
        edit.text.replace(std::size_t(start), std::size_t(end - start), 1, char(c));
        ++start;
    } else {
        return;
    }
    edit.selStart = edit.selEnd = start;
    NotifyWindowsChanged();
    NotifyParent(hWnd, EN_CHANGE);
}

} // namespace

LRESULT EditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window& edit = *FindWindowRecord(hWnd);
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETTEXT:
        DefaultWindowProc(edit, message, wParam, lParam);
        edit.selStart = edit.selEnd = 0;
        NotifyParent(hWnd, EN_CHANGE);
        return TRUE;
    case WM_CHAR:
        Type(hWnd, edit, static_cast<unsigned char>(wParam));
        return 0;
    case EM_SETSEL:
        if (int(wParam) == -1) {
            edit.selStart = edit.selEnd; // no selection, the caret stays
        } else {
            edit.selStart = int(wParam);
            edit.selEnd = int(lParam) < 0 ? int(edit.text.size()) : int(lParam);
        }
        ClampSelection(edit);
        return 0;
    case EM_GETSEL:
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = DWORD(edit.selStart);
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = DWORD(edit.selEnd);
        return MAKELONG(edit.selStart, edit.selEnd);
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

} // namespace standin
