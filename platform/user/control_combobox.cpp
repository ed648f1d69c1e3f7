// The ComboBox class. A CBS_SORT box sorts what CB_ADDSTRING adds (byte order, ASCII letters
// without case); CB_INSERTSTRING puts an item where it is told.
#include <cstring>

#include "platform/user/controls.h"
#include "platform/user/window_text.h"

namespace platform {
namespace {

int Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? int(c - u'A' + u'a') : int(c);
}

int CompareNoCase(const std::u16string& a, const std::u16string& b) {
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        int ca = Lower(a[i]);
        int cb = Lower(b[i]);
        if (ca != cb)
            return ca - cb;
    }
    return int(a.size()) - int(b.size());
}

LRESULT Insert(Window& combo, int index, const WCHAR* text) {
    InsertItem(combo, index, ListItem{WideText(text), 0});
    NotifyWindowsChanged();
    return index;
}

// A selection change by the user, as the keyboard or the mouse makes it.
void UserSelect(HWND hWnd, int index) {
    Window* combo = FindWindowRecord(hWnd);
    if (combo == nullptr || !ValidItemIndex(*combo, WPARAM(index)) || index == combo->selection)
        return;
    combo->selection = index;
    NotifyWindowsChanged();
    NotifyParent(hWnd, CBN_SELCHANGE);
}

} // namespace

bool IsDropDownList(const Window& combo) {
    // The type is the two low bits, both set for a drop-down list.
    return (combo.style & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST;
}

LRESULT ComboBoxProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window& combo = *FindWindowRecord(hWnd);
    int count = int(combo.items.size());
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_WANTARROWS;
    case CB_ADDSTRING: {
        const WCHAR* text = reinterpret_cast<const WCHAR*>(lParam);
        int index = count;
        if (combo.style & CBS_SORT)
            for (index = 0; index < count; ++index)
                if (CompareNoCase(combo.items[std::size_t(index)].text, WideText(text)) > 0)
                    break;
        return Insert(combo, index, text);
    }
    case CB_INSERTSTRING: {
        int index = int(wParam) == -1 ? count : int(wParam);
        if (index < 0 || index > count)
            return CB_ERR;
        return Insert(combo, index, reinterpret_cast<const WCHAR*>(lParam));
    }
    case CB_GETCOUNT:
        return count;
    case CB_GETCURSEL:
        return combo.selection;
    case CB_SETCURSEL:
        // An index out of range (-1 included) clears the selection, as documented (Wine
        // keeps the selection for an index past the end).
        combo.selection = ValidItemIndex(combo, wParam) ? int(wParam) : -1;
        NotifyWindowsChanged();
        return combo.selection < 0 ? CB_ERR : combo.selection;
    case CB_GETLBTEXT:
        if (!ValidItemIndex(combo, wParam) || lParam == 0)
            return CB_ERR;
        {
            const std::u16string& text = combo.items[wParam].text;
            std::memcpy(reinterpret_cast<WCHAR*>(lParam), text.c_str(),
                        (text.size() + 1) * sizeof(WCHAR));
            return LRESULT(text.size());
        }
    case CB_GETLBTEXTLEN:
        return ValidItemIndex(combo, wParam) ? LRESULT(combo.items[wParam].text.size()) : CB_ERR;
    case WM_GETTEXT:
        if (IsDropDownList(combo)) {
            std::u16string selected = combo.selection >= 0
                                          ? combo.items[std::size_t(combo.selection)].text
                                          : std::u16string();
            return CopyWideText(selected, reinterpret_cast<WCHAR*>(lParam), wParam);
        }
        break;
    case WM_GETTEXTLENGTH:
        if (IsDropDownList(combo))
            return combo.selection >= 0
                       ? LRESULT(combo.items[std::size_t(combo.selection)].text.size())
                       : 0;
        break;
    case WM_SETTEXT:
        if (IsDropDownList(combo))
            return CB_ERR; // a drop-down list has no text of its own
        break;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_UP:
        case VK_LEFT:
            UserSelect(hWnd, combo.selection < 0 ? 0 : combo.selection - 1);
            break;
        case VK_DOWN:
        case VK_RIGHT:
            UserSelect(hWnd, combo.selection + 1);
            break;
        case VK_HOME:
            UserSelect(hWnd, 0);
            break;
        case VK_END:
            UserSelect(hWnd, count - 1);
            break;
        }
        return 0;
    case WM_LBUTTONDOWN:
    case STANDIN_UM_CLICK:
        SetFocus(hWnd);
        return 0;
    case STANDIN_UM_CHOOSE:
        SetFocus(hWnd);
        UserSelect(hWnd, int(wParam));
        return 0;
    case WM_SETFOCUS:
        NotifyParent(hWnd, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        NotifyParent(hWnd, CBN_KILLFOCUS);
        return 0;
    }
    if (message >= CB_GETEDITSEL && message <= 0x016F)
        return UnsupportedMessage(combo, message, CB_ERR);
    return DefaultWindowProc(combo, message, wParam, lParam);
}

} // namespace platform
