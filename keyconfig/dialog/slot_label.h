// The label of one slot in its edit box.
#pragma once

#include "keyconfig/key_assign.h"
#include "platform/platform.h"

// Shows the label of assign in the edit box of slot 0..7 of the dialog hDlg: as UTF-16 where
// texts go out through the W functions, so that a key named by a character code page 932
// lacks shows it; as Shift-JIS (the table's name for such a key) where they go out as ANSI.
void ShowSlotLabel(HWND hDlg, int slot, const KeyAssign& assign);
