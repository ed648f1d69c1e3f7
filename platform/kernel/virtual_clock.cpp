// Virtual time, GetTickCount and Sleep. Sleep lets virtual time pass without waiting.
#include "platform/kernel/virtual_clock.h"

#include "platform/common/platform_reset.h"

namespace standin {
namespace {

DWORD now = 0;

void ResetClock() {
    now = 0;
}
const bool registered = RegisterResetHook(&ResetClock);

} // namespace

DWORD VirtualNow() {
    return now;
}

void AdvanceVirtualTimeTo(DWORD time) {
    if (time > now)
        now = time;
}

} // namespace standin

DWORD WINAPI GetTickCount() {
    return standin::VirtualNow();
}

void WINAPI Sleep(DWORD dwMilliseconds) {
    standin::AdvanceVirtualTimeTo(standin::VirtualNow() + dwMilliseconds);
}
