// Test driver: message boxes and the cursor's display count.
//
// Every MessageBoxA call is recorded. Outside a dialog scenario a box is answered at once
// with the auto-answer (IDOK unless set). Inside a scenario the scenario answers it; a box
// that the scenario leaves unanswered fails the test with a clear message.
#pragma once

#include <vector>

#include "platform/seam.h"
#include "platform/user/message_box_log.h"

namespace standin::driver {

using MessageBoxRecord = standin::MessageBoxRecord;

const std::vector<MessageBoxRecord>& MessageBoxesShown();
void ClearMessageBoxes();

// The answer given to boxes shown outside a scenario (default IDOK).
void SetMessageBoxAutoAnswer(int answer);

// The cursor's display count (starts at 0; ShowCursor returns the new count).
void SetCursorDisplayCount(int count);
int CursorDisplayCount();

} // namespace standin::driver
