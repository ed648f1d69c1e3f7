// What the XInput stand-in shares with the library loader: the libraries there and the
// functions they export.
#pragma once

#include "platform/platform.h"

namespace platform::xinput {

// The library of this file name (case-insensitive, with or without ".dll"): 0, 1, 2 for
// xinput1_4, xinput1_3 and xinput9_1_0, or -1 for a library that is no XInput library.
int XInputLibraryOfName(const char* pszName);
bool XInputLibraryPresent(int library);
// An exported function of the XInput libraries by name, or null.
FARPROC XInputExport(const char* pszName);

// Loaded references, for the driver's leak count.
void NoteXInputLibraryLoaded(int delta);

} // namespace platform::xinput
