// Virtual time: milliseconds since the platform was reset. Nothing sleeps; time moves only
// when a modal loop's host (built-in, scenario or front end) or Sleep moves it.
#pragma once

#include "platform/seam.h"

namespace standin {

DWORD VirtualNow();
void AdvanceVirtualTime(DWORD milliseconds);

} // namespace standin
