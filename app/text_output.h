// The one place where the component's texts reach a window. Texts are kept as code page 932
// (Shift-JIS) bytes. On a system whose ANSI code page is 932 they go out through the A
// functions as they are; on any other they are converted from code page 932 and go out
// through the W functions, so they read the same whatever the system's "language for
// non-Unicode programs". Bytes that are no Shift-JIS show as the converter's replacement
// character; the rest of the text still shows.
#pragma once

#include "platform/platform.h"

// True when texts go out through the A functions (the ANSI code page is 932).
bool TextsGoOutAsAnsi();

// The modal dialog of a template of the program's resources (DialogBoxParamA or W).
INT_PTR ShowTextDialog(HINSTANCE hInstance, int templateId, HWND hParent, DLGPROC pProcedure,
                       LPARAM param);

// The text of a dialog's control (SetDlgItemTextA or W). Allocates nothing for a text of up
// to 255 bytes.
BOOL ShowControlText(HWND hDlg, int controlId, const char* pszText);

// A text given both ways, for one that may hold a character code page 932 lacks (a key's
// name on the player's keyboard layout): pszWide through SetDlgItemTextW, or pszText, its
// Shift-JIS form, through SetDlgItemTextA where texts go out as ANSI.
BOOL ShowControlTextWide(HWND hDlg, int controlId, const char* pszText, LPCWSTR pszWide);

// A window's own text, such as a dialog's caption (SetWindowTextA or W).
BOOL ShowWindowText(HWND hWnd, const char* pszText);

// Tab `index` of a tab control, item `index` of a combo box, with their texts.
void InsertTabText(HWND hTab, int index, const char* pszText);
void InsertComboText(HWND hCombo, int index, const char* pszText);

// A message box (MessageBoxA or W); a null caption stays null, so the system's own shows.
int ShowTextMessageBox(HWND hOwner, const char* pszText, const char* pszCaption, UINT uType);
