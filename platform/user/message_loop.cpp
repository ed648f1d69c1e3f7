// The message loop functions, for front ends that run a loop of their own.
#include <cstdio>

#include "platform/seam.h"
#include "platform/user/message_queue.h"
#include "platform/user/modal_loop.h"
#include "platform/user/timers.h"
#include "platform/user/front_end_hook.h"
#include "platform/kernel/virtual_clock.h"

namespace standin {
namespace {

bool FiltersSupported(HWND hWnd, UINT filterMin, UINT filterMax, const char* function) {
    if (hWnd == nullptr && filterMin == 0 && filterMax == 0)
        return true;
    std::fprintf(stderr, "standin: %s: window and message filters are not supported\n", function);
    SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
    return false;
}

// Printable characters that TranslateMessage makes of virtual keys.
char CharacterOf(WPARAM vk, bool shift) {
    if (vk >= 'A' && vk <= 'Z')
        return char(shift ? vk : vk - 'A' + 'a');
    if (vk >= '0' && vk <= '9')
        return char(vk);
    switch (vk) {
    case VK_SPACE:
        return ' ';
    case VK_BACK:
        return '\b';
    case VK_TAB:
        return '\t';
    case VK_RETURN:
        return '\r';
    case VK_ESCAPE:
        return 0x1B;
    }
    return 0;
}

} // namespace
} // namespace standin

BOOL WINAPI GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
    if (!standin::FiltersSupported(hWnd, wMsgFilterMin, wMsgFilterMax, "GetMessageA"))
        return -1;
    for (;;) {
        if (standin::TakeNextMessage(*lpMsg, true))
            return lpMsg->message == WM_QUIT ? FALSE : TRUE;
        const standin::ui::FrontEnd* frontEnd = standin::ui::InstalledFrontEnd();
        DWORD due = 0;
        bool progress = false;
        if (frontEnd)
            progress = frontEnd->pfnIdle(frontEnd->pContext);
        else if (standin::NextTimerDue(due)) {
            standin::AdvanceVirtualTimeTo(due);
            progress = true;
        }
        if (!progress) {
            std::fprintf(stderr, "standin: GetMessageA would wait for ever\n");
            SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
            return -1;
        }
    }
}

BOOL WINAPI PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax,
                         UINT wRemoveMsg) {
    if (!standin::FiltersSupported(hWnd, wMsgFilterMin, wMsgFilterMax, "PeekMessageA"))
        return FALSE;
    if (!standin::TakeNextMessage(*lpMsg, true))
        return FALSE;
    if (!(wRemoveMsg & PM_REMOVE)) {
        if (lpMsg->message == WM_QUIT)
            PostQuitMessage(int(lpMsg->wParam));
        else
            standin::PostNext(*lpMsg);
    }
    return TRUE;
}

BOOL WINAPI TranslateMessage(const MSG* lpMsg) {
    if (lpMsg->message != WM_KEYDOWN)
        return FALSE;
    char c = standin::CharacterOf(lpMsg->wParam, GetKeyState(VK_SHIFT) < 0);
    if (c == 0)
        return FALSE;
    standin::PostNext(MSG{lpMsg->hwnd, WM_CHAR, WPARAM(static_cast<unsigned char>(c)),
                          lpMsg->lParam, lpMsg->time, lpMsg->pt});
    return TRUE;
}

LRESULT WINAPI DispatchMessageA(const MSG* lpMsg) {
    return standin::DispatchToWindow(*lpMsg);
}
