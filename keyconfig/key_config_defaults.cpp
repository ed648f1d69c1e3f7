// SetKeyConfigDefaults: the game's own defaults, kept until it names others.
#include "keyconfig/key_config_defaults.h"

#include "keyconfig/saved/default_config.h"
#include "keyconfig/saved/defaults_in_effect.h"

namespace {

bool bGameTable = false;
bool bGameMap = false;
KeyAssignTable gameTable;
PlayerSettingMap gameMap;

} // namespace

bool SetKeyConfigDefaults(const KeyAssignTable* pTable, const PlayerSettingMap* pMap) {
    if (pMap != nullptr)
        for (int8_t setting : pMap->player)
            if (setting < 0 || setting >= SETTING_COUNT)
                return false;
    bGameTable = pTable != nullptr;
    if (bGameTable)
        gameTable = *pTable;
    bGameMap = pMap != nullptr;
    if (bGameMap)
        gameMap = *pMap;
    return true;
}

void FillDefaultTableInEffect(KeyAssignTable* pTable) {
    if (bGameTable)
        *pTable = gameTable;
    else
        FillDefaultTable(pTable);
}

void FillDefaultPlayerMapInEffect(PlayerSettingMap* pMap) {
    if (bGameMap)
        *pMap = gameMap;
    else
        FillDefaultPlayerMap(pMap);
}
