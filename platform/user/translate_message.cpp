// TranslateMessage: the characters of key presses, as the modal loops translate them.
#include "platform/seam.h"
#include "platform/user/message_queue.h"

namespace standin {
namespace {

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
