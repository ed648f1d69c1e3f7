// The separators of a path in the ANSI code page, found on its characters: the second byte of
// a double-byte character may be 0x5C, the byte of '\'.
#pragma once

// The last '\' or '/' of the path, null when it has none.
const char* LastPathSeparator(const char* pszPath);
