// The defaults in effect: the game's own (SetKeyConfigDefaults), else the built-in ones.
#pragma once

#include "keyconfig/key_assign.h"

void FillDefaultTableInEffect(KeyAssignTable* pTable);
void FillDefaultPlayerMapInEffect(PlayerSettingMap* pMap);
