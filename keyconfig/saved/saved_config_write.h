// Writing config.sav whole: a new file beside it that then takes its name.
#pragma once

#include "keyconfig/save_key_config.h"

// Writes the 308-byte image of the table and map into config.sav.new in the config folder
// and moves it over config.sav. On a failure the new file is deleted and config.sav is as it
// was. Shows nothing.
KeyConfigSave WriteSavedConfigWhole(const KeyAssignTable& table, const PlayerSettingMap& map);
