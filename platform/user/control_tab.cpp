// The SysTabControl32 class of the common controls: tabs with texts. The first tab inserted
// into an empty control becomes its selection.
#include <cstring>

#include "platform/user/controls.h"
#include "platform/user/window_text.h"

namespace platform {
namespace {

// TCITEMA carries its text in the ANSI code page, TCITEMW as UTF-16.
std::u16string TextOf(const TCITEMA& item) {
    return FromAnsi(item.pszText);
}
std::u16string TextOf(const TCITEMW& item) {
    return WideText(item.pszText);
}
void CopyOut(const std::u16string& text, TCITEMA& item) {
    CopyText(ToAnsi(text), item.pszText, std::size_t(item.cchTextMax));
}
void CopyOut(const std::u16string& text, TCITEMW& item) {
    CopyWideText(text, item.pszText, std::size_t(item.cchTextMax));
}

template <typename Item> LRESULT InsertTab(Window& tabs, WPARAM wParam, LPARAM lParam) {
    const Item* item = reinterpret_cast<const Item*>(lParam);
    int count = int(tabs.items.size());
    if (item == nullptr || int(wParam) < 0)
        return -1;
    int index = int(wParam) > count ? count : int(wParam);
    ListItem stored{u"", 0};
    if ((item->mask & TCIF_TEXT) && item->pszText != nullptr)
        stored.text = TextOf(*item);
    if (item->mask & TCIF_PARAM)
        stored.data = item->lParam;
    InsertItem(tabs, index, stored);
    if (count == 0)
        tabs.selection = 0;
    NotifyWindowsChanged();
    return index;
}

template <typename Item> LRESULT GetTab(const Window& tabs, WPARAM wParam, LPARAM lParam) {
    Item* item = reinterpret_cast<Item*>(lParam);
    if (item == nullptr || !ValidItemIndex(tabs, wParam))
        return FALSE;
    const ListItem& stored = tabs.items[wParam];
    if ((item->mask & TCIF_TEXT) && item->pszText != nullptr && item->cchTextMax > 0)
        CopyOut(stored.text, *item);
    if (item->mask & TCIF_PARAM)
        item->lParam = stored.data;
    return TRUE;
}

// A selection change by the user: TCN_SELCHANGING (which the parent may refuse with a
// non-zero answer), the change, TCN_SELCHANGE.
void UserSelect(HWND hWnd, int index) {
    Window* tabs = FindWindowRecord(hWnd);
    if (tabs == nullptr || !ValidItemIndex(*tabs, WPARAM(index)) || index == tabs->selection)
        return;
    HWND hParent = tabs->hParent;
    NMHDR header{hWnd, UINT_PTR(tabs->id), TCN_SELCHANGING};
    if (SendMessageA(hParent, WM_NOTIFY, WPARAM(tabs->id), reinterpret_cast<LPARAM>(&header)))
        return;
    tabs = FindWindowRecord(hWnd);
    if (tabs == nullptr || !ValidItemIndex(*tabs, WPARAM(index)))
        return;
    tabs->selection = index;
    NotifyWindowsChanged();
    header.code = TCN_SELCHANGE;
    SendMessageA(hParent, WM_NOTIFY, WPARAM(tabs->id), reinterpret_cast<LPARAM>(&header));
}

} // namespace

LRESULT TabControlProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window& tabs = *FindWindowRecord(hWnd);
    int count = int(tabs.items.size());
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case TCM_GETITEMCOUNT:
        return count;
    case TCM_INSERTITEMA:
        return InsertTab<TCITEMA>(tabs, wParam, lParam);
    case TCM_INSERTITEMW:
        return InsertTab<TCITEMW>(tabs, wParam, lParam);
    case TCM_GETITEMA:
        return GetTab<TCITEMA>(tabs, wParam, lParam);
    case TCM_GETITEMW:
        return GetTab<TCITEMW>(tabs, wParam, lParam);
    case TCM_GETCURSEL:
        return tabs.selection;
    case TCM_SETCURSEL: {
        // No notification: only the user's changes send them.
        if (!ValidItemIndex(tabs, wParam))
            return -1;
        int previous = tabs.selection;
        tabs.selection = int(wParam);
        NotifyWindowsChanged();
        return previous;
    }
    case WM_KEYDOWN: {
        // The parent hears of every key first.
        NMTCKEYDOWN key{{hWnd, UINT_PTR(tabs.id), TCN_KEYDOWN}, WORD(wParam), UINT(lParam)};
        SendMessageA(tabs.hParent, WM_NOTIFY, WPARAM(tabs.id), reinterpret_cast<LPARAM>(&key));
        Window* current = FindWindowRecord(hWnd);
        if (current == nullptr)
            return 0;
        if (wParam == VK_LEFT && current->selection > 0)
            UserSelect(hWnd, current->selection - 1);
        else if (wParam == VK_RIGHT && current->selection + 1 < int(current->items.size()))
            UserSelect(hWnd, current->selection + 1);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case STANDIN_UM_CLICK:
        SetFocus(hWnd);
        return 0;
    case STANDIN_UM_CHOOSE:
        SetFocus(hWnd);
        UserSelect(hWnd, int(wParam));
        return 0;
    }
    if (message >= TCM_FIRST && message <= TCM_FIRST + 0xFF)
        return UnsupportedMessage(tabs, message, 0);
    return DefaultWindowProc(tabs, message, wParam, lParam);
}

} // namespace platform
