// The modal loops of dialogs and message boxes: one message at a time on the calling
// thread until the window is ended; the front end is asked to wait whenever nothing is due.
#pragma once

#include <vector>

#include "platform/platform.h"

namespace platform {

struct ModalFrame {
    HWND hWnd;
    DWORD startTime; // virtual time when the loop began
};

// Runs until the window's bEnded is set. False when the front end reported that nothing can
// happen any more (the loop was abandoned).
bool RunModalLoop(HWND hWnd);

// The running loops, outermost first.
const std::vector<ModalFrame>& ModalFrames();

// Dispatches a message as DispatchMessageA does.
LRESULT DispatchToWindow(const MSG& msg);

} // namespace platform
