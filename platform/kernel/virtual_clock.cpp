// Virtual time, GetTickCount and Sleep. Sleep lets virtual time pass without waiting.
#include "platform/kernel/virtual_clock.h"

#include "platform/common/service_resets.h"

namespace standin {
namespace {

DWORD now = 0;

} // namespace

void ResetVirtualClock() {
    now = 0;
}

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
