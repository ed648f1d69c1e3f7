// Virtual time for hosts of the modal loops (scenarios, front ends): where it stands and
// when the next timer is due. A front end that runs in real time advances it as real time
// passes; a scenario advances it in exact steps.
#pragma once

#include "platform/seam.h"

namespace standin::ui {

DWORD VirtualTimeNow();
void AdvanceVirtualTimeTo(DWORD time); // never moves backwards

// The time at which the next timer is due; false when there is no timer.
bool NextTimerDueTime(DWORD& time);

} // namespace standin::ui
