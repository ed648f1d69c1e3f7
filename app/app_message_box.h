// A message box that also shows while the application's display runs full screen.
#pragma once

#include "platform/seam.h"

int AppMessageBox(LPCSTR pszText, LPCSTR pszCaption, UINT uType);
