// Window timers without timer procedures: a due timer turns into WM_TIMER when the queue is
// otherwise empty, as on Windows, and fires at most once per period.
#pragma once

#include "platform/platform.h"

namespace platform {

// The virtual time at which the next timer is due; false when no timer exists.
bool NextTimerDue(DWORD& dueTime);

// Takes the WM_TIMER of the timer that is due first at the current virtual time.
bool TakeDueTimer(MSG& msg);

void KillTimersOf(HWND hWnd);

} // namespace platform
