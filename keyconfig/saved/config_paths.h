// The paths of config.sav and config.pad in the folder SetKeyConfigFolder named.
#pragma once

#include "platform/platform.h"

// The folder's path of a file name (ASCII; "config.sav" itself for the current directory) in
// UTF-16, for the W file functions, with a backslash between unless the folder's last character
// is one or a slash. False when it does not fit.
bool ConfigFilePath(const char* pszName, WCHAR (&szPath)[MAX_PATH]);

// The file of that name in the folder, opened for reading as the loads read it (no sharing);
// INVALID_HANDLE_VALUE, with the last error, when there is none, it is held, or its path does
// not fit (ERROR_FILENAME_EXCED_RANGE).
HANDLE OpenConfigFileToRead(const char* pszName);
