// A file of the config folder replaced whole: the bytes go into a new file beside it, which
// is flushed to disk and then takes its name (a move written through), so that after any
// failure, crash or power cut the old file or the new one is there, whole.
#pragma once

#include "platform/platform.h"

enum WholeFileWrite {
    WHOLE_FILE_REPLACED,
    WHOLE_FILE_NOT_CREATED,  // the new file could not be made (or the path is too long)
    WHOLE_FILE_NOT_WRITTEN,  // it could not be written whole (or flushed to disk)
    WHOLE_FILE_NOT_REPLACED, // it could not take the old file's name
};

// Writes `size` bytes as the file pszName of the config folder through pszNewName. On a
// failure the new file is deleted and *pError (may be null) gets the system's error.
WholeFileWrite WriteWholeFile(const char* pszName, const char* pszNewName, const void* data,
                              DWORD size, DWORD* pError);
