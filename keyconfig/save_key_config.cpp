// SaveKeyConfig: config.sav replaced whole, then config.pad when it is on.
#include "keyconfig/save_key_config.h"

#include "keyconfig/pads/pad_device_change.h"
#include "keyconfig/pads/pad_identity_file.h"
#include "keyconfig/pads/pad_identity_list.h"
#include "keyconfig/pads/pad_identity_text.h"
#include "keyconfig/saved/saved_config_write.h"

namespace {

// config.pad for a table just saved: the pads its indexes name, as the game's TablePads
// knows them, else the pads present (the indexes of a table that no load or dialog moved).
bool WritePadsOfSavedTable(const KeyAssignTable& table, const PlayerSettingMap& map,
                           const TablePads* pPads) {
    CInput* pInput = PadIdentityInput();
    if (pInput == nullptr)
        return false;
    const uint32_t fingerprint = ConfigFingerprint(table, map);
    if (pPads != nullptr && pPads->bKnown)
        return WritePadIdentityFile(pPads->list, fingerprint);
    PadIdentityList present;
    ListPresentPads(*pInput, &present);
    return WritePadIdentityFile(present, fingerprint);
}

} // namespace

bool SaveKeyConfig(const KeyAssignTable* pTable, const PlayerSettingMap* pMap,
                   KeyConfigSave* pResult, const TablePads* pPads) {
    KeyConfigSave save = {KEYCONFIG_SAVE_NO_BUFFERS, ERROR_INVALID_PARAMETER, false};
    if (pTable != nullptr && pMap != nullptr) {
        save = WriteSavedConfigWhole(*pTable, *pMap);
        // Only beside a whole config.sav; its own failure is traced and changes nothing else.
        if (save.status == KEYCONFIG_SAVED)
            save.bPadFileWritten = WritePadsOfSavedTable(*pTable, *pMap, pPads);
    }
    if (pResult != nullptr)
        *pResult = save;
    return save.status == KEYCONFIG_SAVED;
}

bool SaveKeyConfig(const KeyAssignTable* pTable, const PlayerSettingMap* pMap,
                   KeyConfigSave* pResult) {
    return SaveKeyConfig(pTable, pMap, pResult, SharedTablePads());
}
