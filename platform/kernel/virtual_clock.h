// Virtual time: milliseconds since the platform was reset, what GetTickCount reports.
// Nothing sleeps; time moves only when Sleep or whatever runs the modal loops moves it (the
// built-in pacing, a scenario in exact steps, the terminal front end as real time passes).
#pragma once

#include "platform/platform.h"

namespace platform {

DWORD VirtualNow();
void AdvanceVirtualTimeTo(DWORD time); // never moves backwards

} // namespace platform
