// The keys that the thread's input has pressed, as GetKeyState reports them. Only input
// messages taken from the queue move it; posted key messages do not, as on Windows.
#pragma once

#include "platform/platform.h"

namespace platform {

void RecordKeyInput(const MSG& msg);
bool IsKeyDown(int virtualKey);

} // namespace platform
