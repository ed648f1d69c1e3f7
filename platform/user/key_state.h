// The keys that the thread's input has pressed, as GetKeyState reports them. Only input
// messages taken from the queue move it; posted key messages do not, as on Windows.
#pragma once

#include "platform/seam.h"

namespace standin {

void RecordKeyInput(const MSG& msg);
bool IsKeyDown(int virtualKey);

} // namespace standin
