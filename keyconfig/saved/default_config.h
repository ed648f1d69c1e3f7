// The built-in configuration: the table and player map that 初期化 restores.
#pragma once

#include "keyconfig/key_assign.h"

// Cursor keys and A, S, D, K; the keypad and J, K, L, semicolon; pads 1 to 3; then four
// unassigned settings. Players 1 to 5 use settings 0 to 4.
void FillDefaultTable(KeyAssignTable* pTable);
void FillDefaultPlayerMap(PlayerSettingMap* pMap);
