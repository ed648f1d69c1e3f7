// SetTimer and KillTimer on windows, in virtual time.
#include "platform/common/unsupported.h"
#include "platform/user/timers.h"

#include <cstdio>
#include <vector>

#include "platform/common/service_resets.h"
#include "platform/kernel/virtual_clock.h"
#include "platform/user/window_tree.h"

namespace platform {
namespace {

struct Timer {
    HWND hWnd;
    UINT_PTR id;
    DWORD period;
    DWORD due;
};

std::vector<Timer> timers; // in creation order, which breaks ties between due timers

const DWORD kMinimumPeriod = 10;         // USER_TIMER_MINIMUM
const DWORD kMaximumPeriod = 0x7FFFFFFF; // USER_TIMER_MAXIMUM

} // namespace

void ResetTimers() {
    timers.clear();
}

bool NextTimerDue(DWORD& dueTime) {
    bool found = false;
    for (const Timer& timer : timers)
        if (!found || timer.due < dueTime) {
            dueTime = timer.due;
            found = true;
        }
    return found;
}

bool TakeDueTimer(MSG& msg) {
    DWORD now = VirtualNow();
    Timer* first = nullptr;
    for (Timer& timer : timers)
        if (timer.due <= now && (!first || timer.due < first->due))
            first = &timer;
    if (!first)
        return false;
    msg = MSG{first->hWnd, WM_TIMER, first->id, 0, now, {0, 0}};
    // A timer that fell behind fires once and starts its next period from now.
    first->due += first->period;
    if (first->due <= now)
        first->due = now + first->period;
    return true;
}

void KillTimersOf(HWND hWnd) {
    for (std::size_t i = timers.size(); i-- > 0;)
        if (timers[i].hWnd == hWnd)
            timers.erase(timers.begin() + std::ptrdiff_t(i));
}

} // namespace platform

UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
    if (hWnd == nullptr || lpTimerFunc != nullptr) {
        platform::ReportUnsupported("SetTimer",
                                    "a timer without a window or with a timer procedure");
        return 0;
    }
    if (platform::FindWindowRecord(hWnd) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    DWORD period = uElapse < platform::kMinimumPeriod   ? platform::kMinimumPeriod
                   : uElapse > platform::kMaximumPeriod ? platform::kMaximumPeriod
                                                        : uElapse;
    DWORD due = platform::VirtualNow() + period;
    for (platform::Timer& timer : platform::timers)
        if (timer.hWnd == hWnd && timer.id == nIDEvent) {
            timer.period = period; // setting an existing timer restarts it
            timer.due = due;
            return nIDEvent;
        }
    platform::timers.push_back({hWnd, nIDEvent, period, due});
    return nIDEvent;
}

BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
    auto& timers = platform::timers;
    for (std::size_t i = 0; i < timers.size(); ++i)
        if (timers[i].hWnd == hWnd && timers[i].id == uIDEvent) {
            timers.erase(timers.begin() + std::ptrdiff_t(i));
            return TRUE;
        }
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}
