#include "platform/user/modal_loop.h"

#include "platform/user/message_queue.h"
#include "platform/user/front_end_hook.h"
#include "platform/kernel/virtual_clock.h"
#include "platform/user/window_tree.h"

namespace platform {

namespace {
std::vector<ModalFrame> frames;
} // namespace

const std::vector<ModalFrame>& ModalFrames() {
    return frames;
}

bool RunModalLoop(HWND hWnd) {
    frames.push_back({hWnd, VirtualNow()});
    bool completed = true;
    for (;;) {
        Window* window = FindWindowRecord(hWnd);
        if (window == nullptr || window->bEnded)
            break;
        MSG msg;
        if (TakeNextMessage(msg)) {
            // The dialog manager takes what belongs to this window (its keys) and dispatches
            // it; messages for other windows (an outer dialog's timer) are dispatched as they
            // are. No control reads characters, so key presses are not translated into any.
            if (!IsDialogMessageA(hWnd, &msg))
                DispatchToWindow(msg);
            continue;
        }
        const ui::FrontEnd* frontEnd = ui::InstalledFrontEnd();
        bool progress = frontEnd ? frontEnd->pfnIdle(frontEnd->pContext) : BuiltInIdle();
        if (!progress) {
            completed = false;
            break;
        }
    }
    frames.pop_back();
    return completed;
}

LRESULT DispatchToWindow(const MSG& msg) {
    if (msg.hwnd == nullptr)
        return 0; // a thread message: no window handles it
    return SendMessageA(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

} // namespace platform
