// A game's own defaults: the table and map that 初期化 in the dialog, a start without
// config.sav (the dialog's and LoadKeyConfig's) and the reset functions of key_edit.h give.
#pragma once

#include "key_assign.h"

// Copies the game's defaults; a null table or map is the built-in one again (the cursor keys
// and A, S, D, K; the keypad and J, K, L, semicolon; pads 1 to 3; players 1 to 5 on settings
// 1 to 5). Call it before the dialog or a load. False, and the defaults as they were, when
// the map gives a player a byte that is no setting 0..8 (the dialog could not show it).
bool SetKeyConfigDefaults(const KeyAssignTable* pTable, const PlayerSettingMap* pMap);
