// Where config.sav and config.pad live. The current directory is the default; a game installed
// where its players cannot write (Program Files) names a folder of its own, such as one in the
// user's application data. The dialog, LoadKeyConfig and SaveKeyConfig all use it.
#pragma once

// Names the folder (an existing one: it is not created), absolute or relative to the current
// directory at the time of each load and save; null or "" is the current directory again. The
// name is text of the ANSI code page, as the A file functions take it: a separator goes after
// its last character unless that is '\' or '/' (the second byte of a double-byte character is
// none). The name is copied. False, and the folder as it was, when the folder's name with a
// file's name after it would not fit in MAX_PATH.
bool SetKeyConfigFolder(const char* pszFolder);

// The folder named, "" for the current directory. A text of the library, never to be freed.
const char* GetKeyConfigFolder();
