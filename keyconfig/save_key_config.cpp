// SaveKeyConfig: config.sav replaced whole, then config.pad when it is on.
#include "keyconfig/save_key_config.h"

#include "keyconfig/saved/saved_config_write.h"

bool SaveKeyConfig(const KeyAssignTable* pTable, const PlayerSettingMap* pMap,
                   KeyConfigSave* pResult) {
    KeyConfigSave save = {KEYCONFIG_SAVE_NO_BUFFERS, ERROR_INVALID_PARAMETER, false};
    if (pTable != nullptr && pMap != nullptr)
        save = WriteSavedConfigWhole(*pTable, *pMap);
    if (pResult != nullptr)
        *pResult = save;
    return save.status == KEYCONFIG_SAVED;
}
