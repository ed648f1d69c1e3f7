// The thread's queue: PostMessageA and the user's input.
#include "platform/user/message_queue.h"

#include <deque>

#include "platform/user/key_state.h"
#include "platform/user/modal_loop.h"
#include "platform/common/service_resets.h"
#include "platform/user/timers.h"
#include "platform/kernel/virtual_clock.h"
#include "platform/user/window_tree.h"

namespace platform {
namespace {

struct Queued {
    MSG msg;
    bool bInput;
};

std::deque<Queued> queue;

// Where a key goes: the focus, else the innermost modal window.
HWND KeyTarget() {
    if (HWND focus = GetFocus())
        return focus;
    const auto& frames = ModalFrames();
    return frames.empty() ? nullptr : frames.back().hWnd;
}

bool IsKeyMessage(UINT message) {
    return message >= WM_KEYDOWN && message <= WM_SYSKEYUP;
}

} // namespace

void ResetMessageQueue() {
    queue.clear();
}

void PostInput(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    queue.push_back({MSG{hWnd, message, wParam, lParam, VirtualNow(), {0, 0}}, true});
}

bool TakeNextMessage(MSG& msg) {
    while (!queue.empty()) {
        Queued next = queue.front();
        queue.pop_front();
        msg = next.msg;
        if (next.bInput) {
            if (IsKeyMessage(msg.message)) {
                RecordKeyInput(msg);
                msg.hwnd = KeyTarget();
            }
            if (msg.hwnd == nullptr || !AcceptsInput(msg.hwnd))
                continue; // no window takes it, or a disabled one would
            return true;
        }
        if (msg.hwnd != nullptr && FindWindowRecord(msg.hwnd) == nullptr)
            continue; // its window is gone
        return true;
    }
    return TakeDueTimer(msg);
}

void DropMessagesFor(HWND hWnd) {
    for (std::size_t i = queue.size(); i-- > 0;)
        if (queue[i].msg.hwnd == hWnd)
            queue.erase(queue.begin() + std::ptrdiff_t(i));
}

} // namespace platform

BOOL WINAPI PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    if (hWnd != nullptr && platform::FindWindowRecord(hWnd) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    platform::queue.push_back(
        {MSG{hWnd, Msg, wParam, lParam, platform::VirtualNow(), {0, 0}}, false});
    return TRUE;
}
