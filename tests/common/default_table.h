// The dialog's built-in defaults as the tests expect them, spelled here once: setting 1 the
// cursor keys and A S D K, setting 2 the keypad's 8 2 4 6 and J K L ;, settings 3 to 5 pads 1
// to 3 (the four directions, then buttons 1 to 4), settings 6 to 9 unassigned; players 1 to 5
// on settings 1 to 5. Scan codes are numbers here, not the DIK_ names the component uses.
#pragma once

#include <cstdint>

#include "keyconfig/key_assign.h"

inline KeyAssignTable DefaultTable() {
    const int16_t keyboard[2][SLOT_COUNT] = {{200, 208, 203, 205, 30, 31, 32, 37},
                                             {72, 80, 75, 77, 36, 37, 38, 39}};
    const int16_t pad[SLOT_COUNT] = {-1, -2, -3, -4, 0, 1, 2, 3};
    KeyAssignTable table;
    for (int s = 0; s < SETTING_COUNT; ++s)
        for (int k = 0; k < SLOT_COUNT; ++k)
            table.setting[s].slot[k] = s < 2   ? KeyAssign{-1, keyboard[s][k]}
                                       : s < 5 ? KeyAssign{int16_t(s - 2), pad[k]}
                                               : KeyAssign{KEYASSIGN_UNDEF, KEYASSIGN_UNDEF};
    return table;
}

constexpr PlayerSettingMap DEFAULT_MAP = {{0, 1, 2, 3, 4}};
