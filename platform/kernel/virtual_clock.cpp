// Virtual time, GetTickCount and Sleep. Sleep lets virtual time pass without waiting.
#include "platform/kernel/virtual_clock.h"

#include "platform/common/service_resets.h"

namespace platform {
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

} // namespace platform

DWORD WINAPI GetTickCount() {
    return platform::VirtualNow();
}

void WINAPI Sleep(DWORD dwMilliseconds) {
    platform::AdvanceVirtualTimeTo(platform::VirtualNow() + dwMilliseconds);
}
