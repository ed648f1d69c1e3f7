#include "platform/user/user_input.h"

#include "platform/user/controls.h"
#include "platform/user/message_queue.h"
#include "platform/common/service_resets.h"
#include "platform/user/window_tree.h"

namespace platform::ui {
namespace {

bool altDown = false; // Alt held: keys come as WM_SYSKEYDOWN / WM_SYSKEYUP

struct KeyMapping {
    unsigned char scanCode;
    unsigned char virtualKey;
};

// DirectInput scan codes of a Japanese 106/109 keyboard and their virtual keys.
const KeyMapping kKeys[] = {
    {DIK_ESCAPE, VK_ESCAPE},
    {DIK_1, '1'},
    {DIK_2, '2'},
    {DIK_3, '3'},
    {DIK_4, '4'},
    {DIK_5, '5'},
    {DIK_6, '6'},
    {DIK_7, '7'},
    {DIK_8, '8'},
    {DIK_9, '9'},
    {DIK_0, '0'},
    {DIK_MINUS, VK_OEM_MINUS},
    {DIK_EQUALS, VK_OEM_PLUS},
    {DIK_BACK, VK_BACK},
    {DIK_TAB, VK_TAB},
    {DIK_Q, 'Q'},
    {DIK_W, 'W'},
    {DIK_E, 'E'},
    {DIK_R, 'R'},
    {DIK_T, 'T'},
    {DIK_Y, 'Y'},
    {DIK_U, 'U'},
    {DIK_I, 'I'},
    {DIK_O, 'O'},
    {DIK_P, 'P'},
    {DIK_LBRACKET, VK_OEM_4},
    {DIK_RBRACKET, VK_OEM_6},
    {DIK_RETURN, VK_RETURN},
    {DIK_LCONTROL, VK_CONTROL},
    {DIK_A, 'A'},
    {DIK_S, 'S'},
    {DIK_D, 'D'},
    {DIK_F, 'F'},
    {DIK_G, 'G'},
    {DIK_H, 'H'},
    {DIK_J, 'J'},
    {DIK_K, 'K'},
    {DIK_L, 'L'},
    {DIK_SEMICOLON, VK_OEM_1},
    {DIK_APOSTROPHE, VK_OEM_7},
    {DIK_GRAVE, VK_OEM_3},
    {DIK_LSHIFT, VK_SHIFT},
    {DIK_BACKSLASH, VK_OEM_5},
    {DIK_Z, 'Z'},
    {DIK_X, 'X'},
    {DIK_C, 'C'},
    {DIK_V, 'V'},
    {DIK_B, 'B'},
    {DIK_N, 'N'},
    {DIK_M, 'M'},
    {DIK_COMMA, VK_OEM_COMMA},
    {DIK_PERIOD, VK_OEM_PERIOD},
    {DIK_SLASH, VK_OEM_2},
    {DIK_RSHIFT, VK_SHIFT},
    {DIK_MULTIPLY, VK_MULTIPLY},
    {DIK_LMENU, VK_MENU},
    {DIK_SPACE, VK_SPACE},
    {DIK_CAPITAL, VK_CAPITAL},
    {DIK_F1, VK_F1},
    {DIK_F2, VK_F1 + 1},
    {DIK_F3, VK_F1 + 2},
    {DIK_F4, VK_F1 + 3},
    {DIK_F5, VK_F1 + 4},
    {DIK_F6, VK_F1 + 5},
    {DIK_F7, VK_F1 + 6},
    {DIK_F8, VK_F1 + 7},
    {DIK_F9, VK_F1 + 8},
    {DIK_F10, VK_F1 + 9},
    {DIK_NUMLOCK, VK_NUMLOCK},
    {DIK_SCROLL, VK_SCROLL},
    {DIK_NUMPAD7, VK_NUMPAD0 + 7},
    {DIK_NUMPAD8, VK_NUMPAD0 + 8},
    {DIK_NUMPAD9, VK_NUMPAD0 + 9},
    {DIK_SUBTRACT, VK_SUBTRACT},
    {DIK_NUMPAD4, VK_NUMPAD0 + 4},
    {DIK_NUMPAD5, VK_NUMPAD0 + 5},
    {DIK_NUMPAD6, VK_NUMPAD0 + 6},
    {DIK_ADD, VK_ADD},
    {DIK_NUMPAD1, VK_NUMPAD0 + 1},
    {DIK_NUMPAD2, VK_NUMPAD0 + 2},
    {DIK_NUMPAD3, VK_NUMPAD0 + 3},
    {DIK_NUMPAD0, VK_NUMPAD0},
    {DIK_DECIMAL, VK_DECIMAL},
    {DIK_F11, VK_F1 + 10},
    {DIK_F12, VK_F1 + 11},
    {DIK_KANA, VK_KANA},
    {DIK_ABNT_C1, VK_OEM_102},
    {DIK_CONVERT, VK_CONVERT},
    {DIK_NOCONVERT, VK_NONCONVERT},
    {DIK_YEN, VK_OEM_5},
    {DIK_CIRCUMFLEX, VK_OEM_7},
    {DIK_AT, VK_OEM_3},
    {DIK_COLON, VK_OEM_1},
    {DIK_KANJI, VK_KANJI},
    {DIK_NUMPADENTER, VK_RETURN},
    {DIK_RCONTROL, VK_CONTROL},
    {DIK_DIVIDE, VK_DIVIDE},
    {DIK_SYSRQ, VK_SNAPSHOT},
    {DIK_RMENU, VK_MENU},
    {DIK_PAUSE, VK_PAUSE},
    {DIK_HOME, VK_HOME},
    {DIK_UP, VK_UP},
    {DIK_PRIOR, VK_PRIOR},
    {DIK_LEFT, VK_LEFT},
    {DIK_RIGHT, VK_RIGHT},
    {DIK_END, VK_END},
    {DIK_DOWN, VK_DOWN},
    {DIK_NEXT, VK_NEXT},
    {DIK_INSERT, VK_INSERT},
    {DIK_DELETE, VK_DELETE},
    {DIK_LWIN, VK_LWIN},
    {DIK_RWIN, VK_RWIN},
    {DIK_APPS, VK_APPS},
};

// Key message lParam: repeat count 1, the scan code, the extended-key flag; a release also
// has the previous-state and transition bits.
LPARAM KeyParam(int scanCode, bool down) {
    LPARAM lParam = 1 | (LPARAM(scanCode & 0x7F) << 16);
    if (scanCode & 0x80)
        lParam |= LPARAM(1) << 24;
    if (!down)
        lParam |= (LPARAM(1) << 30) | (LPARAM(1) << 31);
    return lParam;
}

// The virtual key of a DirectInput scan code, 0 for keys without one.
UINT VirtualKeyOfScanCode(int scanCode) {
    for (const KeyMapping& key : kKeys)
        if (key.scanCode == scanCode)
            return key.virtualKey;
    return 0;
}

void PostKey(int scanCode, bool down) {
    UINT vk = VirtualKeyOfScanCode(scanCode);
    if (vk == 0)
        return;
    bool system = altDown || vk == VK_MENU || vk == VK_F1 + 9;
    if (vk == VK_MENU)
        altDown = down;
    UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    PostInput(nullptr, message, vk, KeyParam(scanCode, down));
}

} // namespace

void ResetUserInput() {
    altDown = false;
}

void PostKeyDown(int scanCode) {
    PostKey(scanCode, true);
}
void PostKeyUp(int scanCode) {
    PostKey(scanCode, false);
}

void PostClick(HWND hControl) {
    PostInput(hControl, STANDIN_UM_CLICK, 0, 0);
}

void PostTabChoice(HWND hTabControl, int index) {
    PostInput(hTabControl, STANDIN_UM_CHOOSE, WPARAM(index), 0);
}

void PostComboChoice(HWND hComboBox, int index) {
    PostInput(hComboBox, STANDIN_UM_CHOOSE, WPARAM(index), 0);
}

void PostFocusMove(HWND hControl) {
    PostInput(TopLevelOf(hControl), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hControl), TRUE);
}

void PostCloseBox(HWND hWnd) {
    PostInput(TopLevelOf(hWnd), WM_SYSCOMMAND, SC_CLOSE, 0);
}

} // namespace platform::ui
