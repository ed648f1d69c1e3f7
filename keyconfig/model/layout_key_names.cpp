#include "keyconfig/model/layout_key_names.h"

namespace {

// Scan codes of the keys that type a character on every common layout: the digit row, the
// three letter rows with their punctuation, and the key beside the left Shift.
bool IsTypingKey(int32_t code) {
    return (code >= 0x02 && code <= 0x0D) || (code >= 0x10 && code <= 0x1B) ||
           (code >= 0x1E && code <= 0x29) || (code >= 0x2B && code <= 0x35) || code == 0x56;
}

bool IsPrintable(WCHAR ch) {
    return ch > 0x20 && ch != 0x7F && !(ch >= 0x80 && ch <= 0xA0) &&
           !(ch >= 0xD800 && ch <= 0xDFFF);
}

// ToUnicodeEx flag: leave the keyboard's dead-key state alone (honoured since Windows 10).
constexpr UINT KEEP_KEYBOARD_STATE = 0x4;

} // namespace

bool GetLayoutKeyCharacter(int32_t code, WCHAR* pCharacter) {
    if (!IsTypingKey(code) || pCharacter == nullptr)
        return false;
    HKL hLayout = GetKeyboardLayout(0);
    UINT virtualKey = MapVirtualKeyExW(UINT(code), MAPVK_VSC_TO_VK, hLayout);
    if (virtualKey == 0)
        return false;
    // No key down, no Shift: what the key types alone.
    static const BYTE NO_KEYS[256] = {};
    WCHAR typed[4] = {};
    int count =
        ToUnicodeEx(virtualKey, UINT(code), NO_KEYS, typed, 4, KEEP_KEYBOARD_STATE, hLayout);
    if (count < 0) {
        // A dead key. Where the flag is not honoured the accent now waits for the next key:
        // the same key once more types it and clears the wait.
        WCHAR flushed[4] = {};
        ToUnicodeEx(virtualKey, UINT(code), NO_KEYS, flushed, 4, KEEP_KEYBOARD_STATE, hLayout);
        count = 1;
    }
    if (count != 1 || !IsPrintable(typed[0]))
        return false;
    CharUpperBuffW(typed, 1);
    *pCharacter = typed[0];
    return true;
}
