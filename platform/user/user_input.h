// The user's input as a front end or a scenario delivers it into the modal loops. Each call
// queues one input message, which the running loop takes in order, as the dialog manager
// and the controls handle user input on Windows.
#pragma once

#include "platform/platform.h"

namespace platform::ui {

// A key goes down or up. It reaches the window that has the focus when the loop takes it
// (the innermost modal window when none has), and moves the key state (GetKeyState).
void PostKeyDown(int scanCode);
void PostKeyUp(int scanCode);

// A mouse click on a control: a button is pushed and released (BN_CLICKED), an edit, combo
// box or tab control takes the focus. Dropped when the control or its window is disabled.
void PostClick(HWND hControl);

// The user picks tab `index` (TCN_SELCHANGING, the change, TCN_SELCHANGE) or combo box
// item `index` (the change, CBN_SELCHANGE); the control takes the focus.
void PostTabChoice(HWND hTabControl, int index);
void PostComboChoice(HWND hComboBox, int index);

// The user moves the focus to a control, as the dialog manager moves it (WM_NEXTDLGCTL):
// push buttons pass the default look on as Windows does.
void PostFocusMove(HWND hControl);

// The user clicks the close box in the caption of the window that holds `hWnd`.
void PostCloseBox(HWND hWnd);

} // namespace platform::ui
