#include "platform/user/user_input.h"

#include "platform/user/controls.h"
#include "platform/user/message_queue.h"
#include "platform/common/service_resets.h"
#include "platform/user/window_tree.h"

namespace standin::ui {
namespace {

bool altDown = false; // Alt held: keys come as WM_SYSKEYDOWN / WM_SYSKEYUP

struct KeyMapping {
    unsigned char scanCode;
    unsigned char virtualKey;
};

// DirectInput scan codes of a Japanese 106/109 keyboard and their virtual keys.
const KeyMapping kKeys[] = {
    {0x01, VK_ESCAPE},
    {0x02, '1'},
    {0x03, '2'},
    {0x04, '3'},
    {0x05, '4'},
    {0x06, '5'},
    {0x07, '6'},
    {0x08, '7'},
    {0x09, '8'},
    {0x0A, '9'},
    {0x0B, '0'},
    {0x0C, VK_OEM_MINUS},
    {0x0D, VK_OEM_PLUS},
    {0x0E, VK_BACK},
    {0x0F, VK_TAB},
    {0x10, 'Q'},
    {0x11, 'W'},
    {0x12, 'E'},
    {0x13, 'R'},
    {0x14, 'T'},
    {0x15, 'Y'},
    {0x16, 'U'},
    {0x17, 'I'},
    {0x18, 'O'},
    {0x19, 'P'},
    {0x1A, VK_OEM_4},
    {0x1B, VK_OEM_6},
    {0x1C, VK_RETURN},
    {0x1D, VK_CONTROL},
    {0x1E, 'A'},
    {0x1F, 'S'},
    {0x20, 'D'},
    {0x21, 'F'},
    {0x22, 'G'},
    {0x23, 'H'},
    {0x24, 'J'},
    {0x25, 'K'},
    {0x26, 'L'},
    {0x27, VK_OEM_1},
    {0x28, VK_OEM_7},
    {0x29, VK_OEM_3},
    {0x2A, VK_SHIFT},
    {0x2B, VK_OEM_5},
    {0x2C, 'Z'},
    {0x2D, 'X'},
    {0x2E, 'C'},
    {0x2F, 'V'},
    {0x30, 'B'},
    {0x31, 'N'},
    {0x32, 'M'},
    {0x33, VK_OEM_COMMA},
    {0x34, VK_OEM_PERIOD},
    {0x35, VK_OEM_2},
    {0x36, VK_SHIFT},
    {0x37, VK_MULTIPLY},
    {0x38, VK_MENU},
    {0x39, VK_SPACE},
    {0x3A, VK_CAPITAL},
    {0x3B, VK_F1},
    {0x3C, VK_F1 + 1},
    {0x3D, VK_F1 + 2},
    {0x3E, VK_F1 + 3},
    {0x3F, VK_F1 + 4},
    {0x40, VK_F1 + 5},
    {0x41, VK_F1 + 6},
    {0x42, VK_F1 + 7},
    {0x43, VK_F1 + 8},
    {0x44, VK_F1 + 9},
    {0x45, VK_NUMLOCK},
    {0x46, VK_SCROLL},
    {0x47, VK_NUMPAD0 + 7},
    {0x48, VK_NUMPAD0 + 8},
    {0x49, VK_NUMPAD0 + 9},
    {0x4A, VK_SUBTRACT},
    {0x4B, VK_NUMPAD0 + 4},
    {0x4C, VK_NUMPAD0 + 5},
    {0x4D, VK_NUMPAD0 + 6},
    {0x4E, VK_ADD},
    {0x4F, VK_NUMPAD0 + 1},
    {0x50, VK_NUMPAD0 + 2},
    {0x51, VK_NUMPAD0 + 3},
    {0x52, VK_NUMPAD0},
    {0x53, VK_DECIMAL},
    {0x57, VK_F1 + 10},
    {0x58, VK_F1 + 11},
    {0x70, VK_KANA},
    {0x73, VK_OEM_102},
    {0x79, VK_CONVERT},
    {0x7B, VK_NONCONVERT},
    {0x7D, VK_OEM_5},
    {0x90, VK_OEM_7},
    {0x91, VK_OEM_3},
    {0x92, VK_OEM_1},
    {0x94, VK_KANJI},
    {0x9C, VK_RETURN},
    {0x9D, VK_CONTROL},
    {0xB5, VK_DIVIDE},
    {0xB7, VK_SNAPSHOT},
    {0xB8, VK_MENU},
    {0xC5, VK_PAUSE},
    {0xC7, VK_HOME},
    {0xC8, VK_UP},
    {0xC9, VK_PRIOR},
    {0xCB, VK_LEFT},
    {0xCD, VK_RIGHT},
    {0xCF, VK_END},
    {0xD0, VK_DOWN},
    {0xD1, VK_NEXT},
    {0xD2, VK_INSERT},
    {0xD3, VK_DELETE},
    {0xDB, VK_LWIN},
    {0xDC, VK_RWIN},
    {0xDD, VK_APPS},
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

UINT VirtualKeyOfScanCode(int scanCode) {
    for (const KeyMapping& key : kKeys)
        if (key.scanCode == scanCode)
            return key.virtualKey;
    return 0;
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

} // namespace standin::ui
