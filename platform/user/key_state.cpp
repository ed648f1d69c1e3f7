// GetKeyState from the input keys that the loops have taken.
#include "platform/user/key_state.h"

#include <cstring>

#include "platform/common/service_resets.h"

namespace platform {
namespace {

bool keyDown[256];

// Key messages carry the generic shift, control and menu keys; the scan code (bits 16..23)
// and the extended-key flag (bit 24) tell left from right.
void SetKey(const MSG& msg, bool down) {
    WPARAM vk = msg.wParam & 0xFF;
    keyDown[vk] = down;
    int scanCode = int((msg.lParam >> 16) & 0xFF);
    bool extended = (msg.lParam >> 24) & 1;
    int side = 0;
    if (vk == VK_SHIFT)
        side = scanCode == DIK_RSHIFT ? VK_RSHIFT : VK_LSHIFT;
    else if (vk == VK_CONTROL)
        side = extended ? VK_RCONTROL : VK_LCONTROL;
    else if (vk == VK_MENU)
        side = extended ? VK_RMENU : VK_LMENU;
    if (side != 0) {
        keyDown[side] = down;
        int other = side ^ 1;
        keyDown[vk] = keyDown[side] || keyDown[other];
    }
}

} // namespace

void ResetKeyState() {
    std::memset(keyDown, 0, sizeof keyDown);
}

void RecordKeyInput(const MSG& msg) {
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN)
        SetKey(msg, true);
    else if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP)
        SetKey(msg, false);
}

bool IsKeyDown(int virtualKey) {
    return keyDown[virtualKey & 0xFF];
}

} // namespace platform

SHORT WINAPI GetKeyState(int nVirtKey) {
    return platform::IsKeyDown(nVirtKey) ? SHORT(0x8000) : 0;
}
