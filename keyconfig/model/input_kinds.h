// Which assignments stand for an input: the values the dialog shows and captures. Anything
// else (UNDEF, a code without a meaning, a device that is no pad) answers to nothing.
#pragma once

#include "input/cinput.h"
#include "keyconfig/key_assign.h"

inline bool IsKeyboardInput(const KeyAssign& assign) {
    return assign.device == KEYASSIGN_KEYBOARD && assign.code >= 0 && assign.code <= 255;
}

inline bool IsPadInput(const KeyAssign& assign) {
    return assign.device >= 0 && assign.code >= PAD_DIR_RIGHT && assign.code < PAD_BUTTON_COUNT;
}

inline bool IsInput(const KeyAssign& assign) {
    return IsKeyboardInput(assign) || IsPadInput(assign);
}

inline bool SameInput(const KeyAssign& a, const KeyAssign& b) {
    return a.device == b.device && a.code == b.code;
}
