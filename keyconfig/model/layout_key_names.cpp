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

// The one character that a key types with the keys of `state` held; 0 for none or several.
WCHAR TypedCharacter(UINT virtualKey, int32_t code, const BYTE (&state)[256], HKL hLayout) {
    WCHAR typed[4] = {};
    int count = ToUnicodeEx(virtualKey, UINT(code), state, typed, 4, KEEP_KEYBOARD_STATE, hLayout);
    if (count < 0) {
        // A dead key. Where the flag is not honoured its accent now waits for the next key:
        // the same key once more types it and ends the wait.
        WCHAR flushed[4] = {};
        ToUnicodeEx(virtualKey, UINT(code), state, flushed, 4, KEEP_KEYBOARD_STATE, hLayout);
        count = 1;
    }
    return count == 1 && IsPrintable(typed[0]) ? typed[0] : WCHAR(0);
}

} // namespace

bool GetLayoutKeyCharacter(int32_t code, WCHAR* pCharacter) {
    if (!IsTypingKey(code) || pCharacter == nullptr)
        return false;
    HKL hLayout = GetKeyboardLayout(0);
    UINT virtualKey = MapVirtualKeyExW(UINT(code), MAPVK_VSC_TO_VK, hLayout);
    if (virtualKey == 0)
        return false;
    static const BYTE NO_KEYS[256] = {};
    BYTE shiftHeld[256] = {};
    shiftHeld[VK_SHIFT] = 0x80;
    WCHAR alone = TypedCharacter(virtualKey, code, NO_KEYS, hLayout);
    if (alone == 0)
        return false;
    // A keycap prints a letter once, as its capital, which Shift types (Q, Ü); a key whose
    // Shift types something else prints both, and is named by what it types alone (é, ß, 1).
    WCHAR capital[2] = {alone, 0};
    CharUpperBuffW(capital, 1);
    *pCharacter =
        TypedCharacter(virtualKey, code, shiftHeld, hLayout) == capital[0] ? capital[0] : alone;
    return true;
}
