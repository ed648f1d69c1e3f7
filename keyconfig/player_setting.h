// GetPlayerSetting: the setting a player's byte of the map stands for.
#pragma once

#include "key_assign.h"

constexpr int PLAYER_SETTING_NONE = -1;

// The setting index 0..8 that player 0..4 uses, or PLAYER_SETTING_NONE when the map holds no
// setting for them (a byte outside 0..8, as a combo box without a selection saves), the player
// is no player or pMap is null. Index the table only with a setting it gives. Reads the map
// only.
int GetPlayerSetting(const PlayerSettingMap* pMap, int player);
