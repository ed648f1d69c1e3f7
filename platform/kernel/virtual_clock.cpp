// Virtual time, GetTickCount and Sleep. Sleep lets virtual time pass without waiting.
#include "platform/kernel/virtual_clock.h"

#include "platform/kernel/reset_hooks.h"
#include "platform/user/timers.h"
#include "platform/user/virtual_time.h"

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
void AdvanceVirtualTime(DWORD milliseconds) {
    now += milliseconds;
}

namespace ui {

DWORD VirtualTimeNow() {
    return now;
}
void AdvanceVirtualTimeTo(DWORD time) {
    if (time > now)
        now = time;
}
bool NextTimerDueTime(DWORD& time) {
    return NextTimerDue(time);
}

} // namespace ui
} // namespace standin

DWORD WINAPI GetTickCount() {
    return standin::VirtualNow();
}

void WINAPI Sleep(DWORD dwMilliseconds) {
    standin::AdvanceVirtualTime(dwMilliseconds);
}
