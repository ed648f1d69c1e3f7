// The thread's message queue: posted messages and the user's input, in arrival order.
#pragma once

#include "platform/platform.h"

namespace platform {

// Queues a message that comes from the user: a key (hWnd null: it goes to the window that
// has the focus when it is taken, else to the innermost modal window) or a click or choice
// on a control. Input for a disabled window is dropped when it is taken.
void PostInput(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Takes the next message: queued messages first, then due timers.
bool TakeNextMessage(MSG& msg);

void DropMessagesFor(HWND hWnd);

} // namespace platform
