// Where config.sav and config.pad live. The current directory is the default; a game installed
// where its players cannot write (Program Files) names a folder of its own, such as one in the
// user's application data. The dialog, LoadKeyConfig and SaveKeyConfig all use it.
#pragma once

#include "../platform/platform.h"

// Names the folder (an existing one: it is not created), absolute or relative to the current
// directory at the time of each load and save; null or "" is the current directory again. The
// name is UTF-16, so any folder will do whatever the ANSI code page can write (%APPDATA%\ゲームB
// on a Western system); the files are opened through the W file functions. A separator goes
// after its last character unless that is '\' or '/'. The name is copied. False, and the folder
// as it was, when the folder's name with a file's name after it would not fit in MAX_PATH
// UTF-16 units.
bool SetKeyConfigFolderW(const WCHAR* pszFolder);

// The same for a name in text of the ANSI code page, as the A file functions take it (the second
// byte of a double-byte character is no separator); it is read as UTF-16 through that code page.
// False, and the folder as it was, also for bytes that are no text of the code page.
bool SetKeyConfigFolder(const char* pszFolder);

// The folder named, "" for the current directory: as UTF-16, and as text of the ANSI code page
// (the bytes given to SetKeyConfigFolder; for a name given in UTF-16, '?' for each character the
// code page cannot write). Texts of the library, never to be freed.
const WCHAR* GetKeyConfigFolderW();
const char* GetKeyConfigFolder();
