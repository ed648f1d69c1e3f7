// Read access to the windows for front ends and tests: what is shown, where, with which
// texts, styles, selections and focus. Positions are in dialog units.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/user/window_tree.h"

namespace platform::ui {

struct WindowView {
    HWND hWnd;
    HWND hParent; // a control's dialog, a top-level window's owner
    WindowKind kind;
    const char* className;
    int id;
    DWORD style;
    std::string text;        // as Shift-JIS ('?' for what it cannot hold); a caption
    std::u16string wideText; // the text as the window holds it
    short x, y, cx, cy;
    bool bVisible;
    bool bEnabled;
    bool bFocused;
    bool bDefaultButton;            // a push button drawn as the default one
    std::vector<std::string> items; // combo box items, tab texts, as Shift-JIS
    std::vector<std::u16string> wideItems;
    int selection;        // combo box or tab selection, -1 for none
    std::string fontFace; // top-level windows
    int pointSize;
};

// Dialogs and message boxes, oldest first: the last one is on top.
std::vector<HWND> TopLevelWindows();

// The windows whose modal loops are running, outermost first: the last one is the window
// that the user's input goes to.
std::vector<HWND> ModalWindows();

// A window's controls in template order.
std::vector<HWND> ChildWindows(HWND hWnd);

// Fills `view`; false for a handle that names no window.
bool ViewWindow(HWND hWnd, WindowView& view);

} // namespace platform::ui
