// Keyboard keys named by the keyboard layout in effect: the character a key of the main block
// types alone, in upper case, as its keycap prints it.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// True when labels name keys by the layout (the game's choice and the language in effect).
bool KeyNamesFollowLayout();

// The character that the key of a DirectInput scan code types on the layout in effect now
// (GetKeyboardLayout(0), asked anew on every call: nothing is kept from another layout), in
// upper case; a dead key gives its accent. False for keys outside the main block's typing keys
// (digits, letters, punctuation; not Space, the keypad or the keys of Japanese and Brazilian
// keyboards) and for a key that the layout gives no single printable character: those keep
// the table's names.
bool GetLayoutKeyCharacter(int32_t code, WCHAR* pCharacter);
