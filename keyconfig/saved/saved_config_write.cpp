// WriteSavedConfigWhole: the image of config.sav, replaced whole.
#include "keyconfig/saved/saved_config_write.h"

#include "keyconfig/model/whole_file_write.h"
#include "keyconfig/saved/config_image.h"
#include "keyconfig/saved/saved_config_read.h"

namespace {

const char CONFIG_NEW_FILE_NAME[] = "config.sav.new";

} // namespace

KeyConfigSave WriteSavedConfigWhole(const KeyAssignTable& table, const PlayerSettingMap& map) {
    static const KeyConfigSaveStatus STATUS[] = {KEYCONFIG_SAVED, KEYCONFIG_SAVE_NOT_CREATED,
                                                 KEYCONFIG_SAVE_NOT_WRITTEN,
                                                 KEYCONFIG_SAVE_NOT_REPLACED};
    uint8_t image[CONFIG_FILE_SIZE];
    EncodeConfigImage(table, map, image);
    KeyConfigSave save = {KEYCONFIG_SAVED, ERROR_SUCCESS, false};
    save.status = STATUS[WriteWholeFile(CONFIG_FILE_NAME, CONFIG_NEW_FILE_NAME, image,
                                        DWORD(sizeof image), &save.error)];
    return save;
}
