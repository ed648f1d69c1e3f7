// A message box that also shows while the application's display runs full screen.
#pragma once

#include "platform/seam.h"

// MessageBoxA owned by AppState.hMainWnd (none while it is null), with the cursor and the GDI
// surface brought back first while the game runs full screen. A null text shows an empty one,
// a null caption the system's default.
int AppMessageBox(LPCSTR pszText, LPCSTR pszCaption, UINT uType);
