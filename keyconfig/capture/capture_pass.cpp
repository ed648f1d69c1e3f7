// The capture's key rules: the first newly pressed key, and what it stores.
#include "keyconfig/capture/capture_pass.h"

int FindNewlyPressedKey(const KeyboardState& now, const KeyboardState& before) {
    // Eight keys at a time: most of a changed keyboard has nothing new.
    const uint64_t DOWN_BITS = 0x8080808080808080ull;
    for (int x = 0; x < 256; x += 8) {
        uint64_t nowBits, beforeBits;
        std::memcpy(&nowBits, &now[x], 8);
        std::memcpy(&beforeBits, &before[x], 8);
        if ((nowBits & ~beforeBits & DOWN_BITS) == 0)
            continue;
        for (int i = x; i < x + 8; ++i)
            if ((now[i] & 0x80) && !(before[i] & 0x80))
                return i;
    }
    return -1;
}

bool CapturedKey(int scanCode, KeyAssign* pAssign) {
    if (scanCode == DIK_TAB)
        return false;
    int16_t code = scanCode == DIK_ESCAPE ? KEYASSIGN_UNDEF : int16_t(scanCode);
    *pAssign = KeyAssign{KEYASSIGN_KEYBOARD, code};
    return true;
}
