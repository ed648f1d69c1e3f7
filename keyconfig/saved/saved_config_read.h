// Reading config.sav: the one path from the file to a table and a map, under the loader's
// rules, shared by the dialog (which then reports and deletes a bad file) and LoadKeyConfig
// (which only tells).
#pragma once

#include "keyconfig/key_assign.h"
#include "keyconfig/key_config_load.h"

constexpr char CONFIG_FILE_NAME[] = "config.sav";

// Opens config.sav in the config folder (SetKeyConfigFolder; the current directory unless
// the game named one), reads it whole and decodes it. A file that is there but cannot be
// opened is KEYCONFIG_NOT_OPENED, a missing one KEYCONFIG_NO_FILE. The table and map
// are written only when the file loads. Shows nothing, deletes nothing; the file is closed
// again before it returns.
KeyConfigLoad ReadSavedConfig(KeyAssignTable* pTable, PlayerSettingMap* pMap);
