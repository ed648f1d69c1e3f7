#include "platform/user/window_view.h"

#include "platform/user/controls.h"
#include "platform/user/modal_loop.h"
#include "platform/user/window_text.h"

namespace platform::ui {

std::vector<HWND> ModalWindows() {
    std::vector<HWND> result;
    for (const ModalFrame& frame : ModalFrames())
        result.push_back(frame.hWnd);
    return result;
}

std::vector<HWND> ChildWindows(HWND hWnd) {
    Window* window = FindWindowRecord(hWnd);
    return window ? window->children : std::vector<HWND>();
}

bool ViewWindow(HWND hWnd, WindowView& view) {
    Window* window = FindWindowRecord(hWnd);
    if (window == nullptr)
        return false;
    view.hWnd = hWnd;
    view.hParent = window->hParent;
    view.kind = window->kind;
    view.className = ClassNameOf(window->kind);
    view.id = window->id;
    view.style = window->style;
    view.wideText = window->text;
    view.x = window->x;
    view.y = window->y;
    view.cx = window->cx;
    view.cy = window->cy;
    view.bVisible = IsWindowVisible(hWnd) != FALSE;
    view.bEnabled = (window->style & WS_DISABLED) == 0;
    view.bFocused = GetFocus() == hWnd;
    view.bDefaultButton =
        window->kind == WindowKind::Button && (window->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    view.items.clear();
    view.wideItems.clear();
    for (const ListItem& item : window->items) {
        view.items.push_back(ToShiftJis(item.text));
        view.wideItems.push_back(item.text);
    }
    view.selection = window->selection;
    if (window->kind == WindowKind::ComboBox && IsDropDownList(*window))
        view.wideText = window->selection >= 0 ? window->items[std::size_t(window->selection)].text
                                               : std::u16string();
    view.text = ToShiftJis(view.wideText);
    view.fontFace = window->fontFace;
    view.pointSize = window->pointSize;
    return true;
}

} // namespace platform::ui
