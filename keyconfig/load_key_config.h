// LoadKeyConfig: the configuration a game starts with, read without the dialog.
#pragma once

#include "key_assign.h"
#include "key_config_load.h"

struct TablePads;

// Fills the table and map with the configuration the dialog opens with: the defaults (the
// game's own, key_config_defaults.h, or the built-in ones), overlaid with config.sav of the
// config folder (key_config_folder.h) when the loader accepts it. Call it once at start-up, after
// CInput::Create or without an input system. It shows no message, deletes no file and needs no
// window; a rejected file stays for the dialog, which reports and deletes it when it opens. True
// when the file was loaded or there is none; false when it was rejected, could not be opened
// (another program holds it; it is kept) or could not be read (the defaults are given), or a
// buffer is null. pResult may be null. With config.pad on (UsePadIdentityFile), the table's pad
// bindings are moved to the pads of that input system and *pPads gets the pads the table names
// then; off, *pPads is left as it is. pPads may be null. Reads nothing else and keeps nothing.
bool LoadKeyConfig(KeyAssignTable* pTable, PlayerSettingMap* pMap, KeyConfigLoad* pResult,
                   TablePads* pPads);

// The same with the TablePads that the short forms of RunKeyConfigDialog and
// RebuildInputAfterDeviceChange share: for a game that keeps one table.
bool LoadKeyConfig(KeyAssignTable* pTable, PlayerSettingMap* pMap, KeyConfigLoad* pResult);
