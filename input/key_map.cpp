// The default key map: one player's keyboard keys and pad inputs from an INI file.
#include <new>

#include "input/cinput.h"

namespace {

const char* const keyNames[KEYMAP_ENTRY_COUNT] = {"Up", "Down", "Left", "Right", "1", "2", "3",
                                                  "4",  "5",    "6",    "7",     "8", "9", "10"};

const int keyboardDefaults[KEYMAP_ENTRY_COUNT] = {DIK_UP, DIK_DOWN, DIK_LEFT, DIK_RIGHT, DIK_Z,
                                                  DIK_X,  DIK_C,    DIK_V,    DIK_A,     DIK_S,
                                                  DIK_D,  DIK_F,    DIK_Q,    DIK_E};
// Up, down, left, right (-1..-4), then buttons 1 to 10.
const int padDefaults[KEYMAP_ENTRY_COUNT] = {-1, -2, -3, -4, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

} // namespace

void CInput::LoadKeyMap(const char* pszFileName) {
    if (pszFileName == nullptr)
        return;
    DWORD length = GetFullPathNameA(pszFileName, 0, nullptr, nullptr);
    if (length == 0)
        return;
    char* pszPath = new (std::nothrow) char[length];
    if (pszPath == nullptr)
        return;
    // The directory could change in between; a path that no longer fits is not used.
    DWORD written = GetFullPathNameA(pszFileName, length, pszPath, nullptr);
    if (written == 0 || written >= length) {
        delete[] pszPath;
        return;
    }

    for (int n = 0; n < KEYMAP_ENTRY_COUNT; ++n)
        keyboardKeyMap[n] = int16_t(
            uint16_t(GetPrivateProfileIntA("KEYBOARD", keyNames[n], keyboardDefaults[n], pszPath)));
    for (int n = 0; n < KEYMAP_ENTRY_COUNT; ++n)
        padKeyMap[n] = int16_t(
            uint16_t(GetPrivateProfileIntA("JOYPAD", keyNames[n], padDefaults[n], pszPath)));
    delete[] pszPath;
}
