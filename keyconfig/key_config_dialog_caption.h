// The game's own name on the key-configuration dialog: a caption and an icon of the game's
// choosing, for every dialog opened after the call, in either language. Without these calls
// the dialog shows its template's caption and the library's icon (IDI_APP of the module in
// AppState.hInstance).
#pragma once

#include "../platform/platform.h"

// Room for a caption, with its zero.
constexpr int KEYCONFIG_CAPTION_SIZE = 128;

// The caption, code page 932 (Shift-JIS) bytes as every text of the component, shown so that
// it reads the same under any ANSI code page; it replaces the template's caption in both
// languages (a game that shows both passes its own text for the language it chose). Null is
// the template's caption again. The text is copied. False, and the caption as it was, for a
// text of KEYCONFIG_CAPTION_SIZE bytes or more.
bool SetKeyConfigDialogCaption(const char* pszCaption);

// The icon of the dialog's caption and task switcher (its big and small icon), such as the
// game's own from LoadIcon; the game keeps it alive while a dialog runs. Null is the library's
// icon again.
void SetKeyConfigDialogIcon(HICON hIcon);
