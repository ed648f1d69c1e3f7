// The dialog manager's own focus moves and its idea of push buttons.
#pragma once

#include "platform/platform.h"
#include "platform/user/window_tree.h"

namespace platform {

bool IsPushButton(const Window& window);

// Gives the default look to `hPush`, a push button that has or takes the focus, or, when it
// is null, to the dialog's default button (DM_GETDEFID); the other push buttons lose it.
void ShowDefaultLook(const Window& dialog, HWND hPush);

// Moves the focus as the dialog manager does (Tab, arrows, WM_NEXTDLGCTL, the first tab stop
// after WM_INITDIALOG): a push button that takes the focus takes the default look from the
// others; any other control gives it back to the dialog's default button.
void MoveDialogFocus(HWND hDlg, HWND hControl);

// Runs the dialog or message box `hDlg` until it is ended: the window is shown, its owner
// is disabled meanwhile, and afterwards the window is destroyed and `hPreviousFocus` (the
// focus before the window was created) gets the focus back. `result` receives what
// EndDialog gave. False when the loop was abandoned.
bool RunModalWindow(HWND hDlg, HWND hPreviousFocus, INT_PTR& result);

} // namespace platform
