// GetPlayerSetting: a map byte read as a setting.
#include "keyconfig/player_setting.h"

int GetPlayerSetting(const PlayerSettingMap* pMap, int player) {
    if (pMap == nullptr || player < 0 || player >= PLAYER_COUNT)
        return PLAYER_SETTING_NONE;
    int setting = pMap->player[player];
    return setting >= 0 && setting < SETTING_COUNT ? setting : PLAYER_SETTING_NONE;
}
