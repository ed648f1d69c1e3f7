// SaveKeyConfig: a game's own screen saves what its players set, without the dialog.
#pragma once

#include "key_assign.h"
#include "../platform/platform.h"

struct TablePads;

enum KeyConfigSaveStatus {
    KEYCONFIG_SAVED,             // config.sav holds the table and map
    KEYCONFIG_SAVE_NO_BUFFERS,   // a null table or map: nothing was written
    KEYCONFIG_SAVE_NOT_CREATED,  // no new file could be made in the folder (it cannot be
                                 // written or does not exist, or the path is too long)
    KEYCONFIG_SAVE_NOT_WRITTEN,  // the new file could not be written whole or flushed to disk
                                 // (a full disk)
    KEYCONFIG_SAVE_NOT_REPLACED, // the new file could not take config.sav's place (a read-only
                                 // config.sav, one held open by another program)
};

struct KeyConfigSave {
    KeyConfigSaveStatus status;
    DWORD error;          // GetLastError of the call that failed; 0 when saved
    bool bPadFileWritten; // config.pad was written too (never while config.pad is off)
};

// Writes the table and map into config.sav (in the folder SetKeyConfigFolder named) as the
// dialog's OK writes them, the same 308 bytes. The file is replaced whole: a new file is
// written beside it, flushed to disk, and then takes its name, so that after a failure the old
// config.sav is there as it was and no new file is left, and after a crash or a power cut the
// old config.sav or the new one, whole. With config.pad on (UsePadIdentityFile) it also
// writes config.pad after a saved config.sav, naming the pads of *pPads (the pads the table's
// indexes stand for, as LoadKeyConfig and the dialog gave them; the pads present when pPads is
// null or knows none). Shows no message (the game shows its own: see KeyConfigSaveText) and
// needs no window. True when config.sav was saved; pResult may be null.
bool SaveKeyConfig(const KeyAssignTable* pTable, const PlayerSettingMap* pMap,
                   KeyConfigSave* pResult, const TablePads* pPads);

// The same with the TablePads the short forms of LoadKeyConfig and RunKeyConfigDialog share.
bool SaveKeyConfig(const KeyAssignTable* pTable, const PlayerSettingMap* pMap,
                   KeyConfigSave* pResult);
