// A message box that also shows while the application's display runs full screen.
#pragma once

#include "../platform/platform.h"

// A message box owned by AppState.hMainWnd (none while it is null), with the cursor and the
// GDI surface brought back first while the game runs full screen. Its texts are code page 932
// (Shift-JIS) bytes, shown right whatever the system's code page (MessageBoxA on code page
// 932, else MessageBoxW). A null text shows an empty one, a null caption the system's default.
int AppMessageBox(LPCSTR pszText, LPCSTR pszCaption, UINT uType);
