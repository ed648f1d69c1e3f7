// Tab stops, groups and the default push button.
#include <vector>

#include "platform/user/dialog_manager.h"

namespace platform {
namespace {

bool CanTakeFocus(const Window& window) {
    return (window.style & WS_VISIBLE) && !(window.style & WS_DISABLED);
}

std::vector<HWND> ControlsOf(HWND hDlg) {
    Window* dialog = FindWindowRecord(hDlg);
    return dialog ? dialog->children : std::vector<HWND>();
}

int IndexOf(const std::vector<HWND>& controls, HWND hCtl) {
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i] == hCtl)
            return int(i);
    return -1;
}

} // namespace

bool IsPushButton(const Window& window) {
    DWORD type = window.style & BS_TYPEMASK;
    return window.kind == WindowKind::Button && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

void ShowDefaultLook(const Window& dialog, HWND hPush) {
    for (HWND hChild : ControlsOf(dialog.hWnd)) {
        Window* child = FindWindowRecord(hChild);
        if (child == nullptr || !IsPushButton(*child))
            continue;
        bool wanted = hPush != nullptr ? hChild == hPush : child->id == dialog.defaultId;
        bool shown = (child->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        if (wanted != shown) {
            DWORD style = (child->style & 0xFFFF & ~BS_TYPEMASK) |
                          (wanted ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
            SendMessageA(hChild, BM_SETSTYLE, style, TRUE);
        }
    }
}

void MoveDialogFocus(HWND hDlg, HWND hControl) {
    Window* dialog = FindWindowRecord(hDlg);
    Window* target = FindWindowRecord(hControl);
    if (dialog == nullptr || target == nullptr)
        return;
    ShowDefaultLook(*dialog, IsPushButton(*target) ? hControl : nullptr);
    SetFocus(hControl);
}

} // namespace platform

HWND WINAPI GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
    if (platform::FindWindowRecord(hDlg) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    std::vector<HWND> controls = platform::ControlsOf(hDlg);
    int count = int(controls.size());
    if (count == 0)
        return nullptr;
    // Without a control to start from, the search starts past the end (or the beginning).
    int start = platform::IndexOf(controls, hCtl);
    if (start < 0)
        start = bPrevious ? 0 : count - 1;
    for (int step = 1; step <= count; ++step) {
        int i = bPrevious ? (start - step + count) % count : (start + step) % count;
        platform::Window* control = platform::FindWindowRecord(controls[std::size_t(i)]);
        if (control && (control->style & WS_TABSTOP) && platform::CanTakeFocus(*control))
            return control->hWnd;
    }
    return hCtl;
}

HWND WINAPI GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
    if (platform::FindWindowRecord(hDlg) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    std::vector<HWND> controls = platform::ControlsOf(hDlg);
    int count = int(controls.size());
    int at = platform::IndexOf(controls, hCtl);
    if (count == 0)
        return nullptr;
    if (at < 0)
        at = 0;
    // The group runs from a control with WS_GROUP (or the first one) to the next such control.
    auto startsGroup = [&](int i) {
        platform::Window* control = platform::FindWindowRecord(controls[std::size_t(i)]);
        return i == 0 || (control && (control->style & WS_GROUP));
    };
    int first = at;
    while (!startsGroup(first))
        --first;
    int last = at;
    while (last + 1 < count && !startsGroup(last + 1))
        ++last;
    int size = last - first + 1;
    for (int step = 1; step < size; ++step) {
        int offset = at - first;
        int i = first + (bPrevious ? (offset - step + size) % size : (offset + step) % size);
        platform::Window* control = platform::FindWindowRecord(controls[std::size_t(i)]);
        if (control && platform::CanTakeFocus(*control))
            return control->hWnd;
    }
    return hCtl;
}
