// KeyConfigLoad: what a read of config.sav found.
#pragma once

#include "config_image_verdict.h"

enum KeyConfigLoadStatus {
    KEYCONFIG_LOADED,      // config.sav was read and accepted
    KEYCONFIG_NO_FILE,     // there is no config.sav (nor its folder)
    KEYCONFIG_REJECTED,    // config.sav breaks one of the loader's rules (see rule)
    KEYCONFIG_READ_FAILED, // config.sav was opened but could not be read whole
    KEYCONFIG_NO_BUFFERS,  // a null table or map: nothing was read or written
    KEYCONFIG_NOT_OPENED,  // config.sav is there but could not be opened (another program
                           // holds it, or it may not be read); it is kept as it is
};

struct KeyConfigLoad {
    KeyConfigLoadStatus status;
    ConfigImageVerdict rule; // the rule broken when rejected, else CONFIG_IMAGE_VALID
    const char* pszMessage;  // the dialog's warning (Shift-JIS) when rejected or not read, else
                             // null (the dialog says nothing of a file it cannot open); a text
                             // of the library, never to be freed
};
