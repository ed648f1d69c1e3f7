// The key-configuration dialog's procedure (template IDD_KEYCONFIG).
#pragma once

#include "platform/platform.h"

INT_PTR CALLBACK ConfigDialogBox(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
