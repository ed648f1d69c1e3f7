// LoadKeyConfig: the configuration a game starts with, read without the dialog.
#pragma once

#include "keyconfig/key_assign.h"

// The loader's rules for a file's bytes, the first one broken, in the order they are tested.
enum ConfigImageVerdict {
    CONFIG_IMAGE_VALID,
    CONFIG_IMAGE_WRONG_MAGIC,   // the first 14 bytes are not the magic text
    CONFIG_IMAGE_NO_TERMINATOR, // no zero byte ends the magic text
    CONFIG_IMAGE_TOO_SHORT,     // fewer than 293 bytes follow the zero
};

enum KeyConfigLoadStatus {
    KEYCONFIG_LOADED,      // config.sav was read and accepted
    KEYCONFIG_NO_FILE,     // config.sav could not be opened: there is none, or it is held
    KEYCONFIG_REJECTED,    // config.sav breaks one of the loader's rules (see rule)
    KEYCONFIG_READ_FAILED, // config.sav was opened but could not be read whole
    KEYCONFIG_NO_BUFFERS,  // a null table or map: nothing was read or written
};

struct KeyConfigLoad {
    KeyConfigLoadStatus status;
    ConfigImageVerdict rule; // the rule broken when rejected, else CONFIG_IMAGE_VALID
    const char* pszMessage;  // the dialog's warning (Shift-JIS) when rejected or not read, else
                             // null; a text of the library, never to be freed
};

// Fills the table and map with the configuration the dialog opens with: the built-in defaults,
// overlaid with config.sav of the current directory when the loader accepts it. Call it once
// at start-up, after CInput::Create or without an input system. It shows no message, deletes
// no file and needs no window; a rejected file stays for the dialog, which reports and deletes
// it when it opens. True when the file was loaded or there is none; false when it was rejected
// or could not be read (the defaults are given) or a buffer is null. pResult may be null.
bool LoadKeyConfig(KeyAssignTable* pTable, PlayerSettingMap* pMap, KeyConfigLoad* pResult);
