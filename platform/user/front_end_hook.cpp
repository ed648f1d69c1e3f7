// The installed front end of the modal loops, and the built-in pacing.
#include "platform/user/front_end_hook.h"

#include <cstdio>

#include "platform/user/modal_loop.h"
#include "platform/common/service_resets.h"
#include "platform/user/window_text.h"
#include "platform/user/timers.h"
#include "platform/kernel/virtual_clock.h"
#include "platform/user/window_tree.h"

namespace platform {

namespace {

const ui::FrontEnd* installed = nullptr;

// A loop that has run this long in virtual time is taken to wait for something that never
// comes.
const DWORD kVirtualLimit = 60 * 1000;

std::string CaptionOf(HWND hWnd) {
    Window* window = FindWindowRecord(hWnd);
    return window ? ToUtf8(window->text) : std::string();
}

} // namespace

void ResetFrontEnd() {
    installed = nullptr;
}

bool BuiltInIdle() {
    const ModalFrame& frame = ModalFrames().back();
    DWORD due = 0;
    if (!NextTimerDue(due)) {
        std::fprintf(stderr,
                     "platform: the modal loop of \"%s\" has nothing to wait for (no timer, no "
                     "queued message, no scenario or front end); it is abandoned\n",
                     CaptionOf(frame.hWnd).c_str());
        return false;
    }
    if (due - frame.startTime > kVirtualLimit) {
        std::fprintf(stderr,
                     "platform: the modal loop of \"%s\" did not end within %lu s of virtual "
                     "time; it is abandoned\n",
                     CaptionOf(frame.hWnd).c_str(),
                     static_cast<unsigned long>(kVirtualLimit / 1000));
        return false;
    }
    AdvanceVirtualTimeTo(due);
    return true;
}

namespace ui {

const FrontEnd* InstallFrontEnd(const FrontEnd* pFrontEnd) {
    const FrontEnd* previous = installed;
    installed = pFrontEnd;
    return previous;
}

const FrontEnd* InstalledFrontEnd() {
    return installed;
}

} // namespace ui
} // namespace platform
