// LoadKeyConfig: the defaults, overlaid with config.sav as the dialog's loader reads it.
#include "keyconfig/load_key_config.h"

#include "keyconfig/pads/pad_device_change.h"
#include "keyconfig/saved/defaults_in_effect.h"
#include "keyconfig/saved/saved_config_read.h"

bool LoadKeyConfig(KeyAssignTable* pTable, PlayerSettingMap* pMap, KeyConfigLoad* pResult,
                   TablePads* pPads) {
    KeyConfigLoad load = {KEYCONFIG_NO_BUFFERS, CONFIG_IMAGE_VALID, nullptr};
    if (pTable != nullptr && pMap != nullptr) {
        FillDefaultTableInEffect(pTable);
        FillDefaultPlayerMapInEffect(pMap);
        load = ReadSavedConfig(pTable, pMap);
        ApplyPadIdentitiesToStartUpLoad(load.status == KEYCONFIG_LOADED, *pMap, pTable, pPads);
    }
    if (pResult != nullptr)
        *pResult = load;
    return load.status == KEYCONFIG_LOADED || load.status == KEYCONFIG_NO_FILE;
}

bool LoadKeyConfig(KeyAssignTable* pTable, PlayerSettingMap* pMap, KeyConfigLoad* pResult) {
    return LoadKeyConfig(pTable, pMap, pResult, SharedTablePads());
}
