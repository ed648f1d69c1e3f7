// The window procedures of the stand-in's window classes, and what they share.
#pragma once

#include "platform/platform.h"
#include "platform/user/window_tree.h"

// The user's clicks and choices reach a control as these messages, queued as input (message
// numbers above 0xFFFF are reserved by the system, so no program uses them).
#define STANDIN_UM_CLICK 0x10001u  // a mouse click
#define STANDIN_UM_CHOOSE 0x10002u // wParam: the tab or combo box item the user picks

namespace platform {

LRESULT DialogWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT MessageBoxWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ButtonProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT TabControlProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// What every window does with a message its class leaves alone: texts, fonts, and 0 for
// the rest.
LRESULT DefaultWindowProc(Window& window, UINT message, WPARAM wParam, LPARAM lParam);

// A class-specific message the stand-in does not offer: reported on stderr.
LRESULT UnsupportedMessage(const Window& window, UINT message, LRESULT failure);

// A combo box that shows its selected item and has no edit field (CBS_DROPDOWNLIST).
bool IsDropDownList(const Window& combo);

// The item lists of combo boxes and tab controls. The selection follows its item as items
// come and go, and is cleared when its item goes. The callers tell the front end of the change.
bool ValidItemIndex(const Window& control, WPARAM index);
// An index from 0 to the count.
void InsertItem(Window& control, int index, const ListItem& item);

// WM_COMMAND from a control to its dialog, with a notification code.
void NotifyParent(HWND hControl, WORD code);

// Copies text into a caller's buffer of `size` bytes, as WM_GETTEXT does; returns the
// number of bytes copied without the terminator.
LRESULT CopyText(const std::string& text, char* buffer, std::size_t size);

} // namespace platform
