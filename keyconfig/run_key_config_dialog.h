// The key-configuration component's entry.
#pragma once

#include "key_assign.h"
#include "../platform/platform.h"

class CInput;
struct TablePads;

// How the player left the dialog.
enum KeyConfigDialogResult {
    KEYCONFIG_DIALOG_OK_SAVED,     // OK, and config.sav was saved
    KEYCONFIG_DIALOG_OK_NOT_SAVED, // OK, but config.sav could not be opened or written (the
                                   // dialog said so in a message box)
    KEYCONFIG_DIALOG_CANCELLED,    // Cancel, Esc or the close box: nothing saved
    KEYCONFIG_DIALOG_NOT_SHOWN,    // no dialog: a null argument (nothing written), or it could
                                   // not be made (the caller got the configuration in effect)
};

// Runs the modal key-configuration dialog and hands out the configuration in effect when it
// ends: the assignment table (288 bytes) and the player map (5 bytes). hParent may be null;
// pInput is the caller's input system. Reads config.sav (and config.pad when it is on) and
// writes them on OK. At its end *pPads gets the pads the table handed out names, and a device
// change held in *pPads (RebuildInputAfterDeviceChange while the dialog was open) is then
// applied to that table; pPads may be null, then neither is done. With a null tableOut,
// mapOut or pInput nothing is done: no dialog, no file read or written, *pPads untouched.
void RunKeyConfigDialog(KeyAssignTable* tableOut, PlayerSettingMap* mapOut, HWND hParent,
                        CInput* pInput, TablePads* pPads);

// RunKeyConfigDialog, telling how the player left the dialog. Null tableOut, mapOut or
// pInput: KEYCONFIG_DIALOG_NOT_SHOWN and nothing done.
KeyConfigDialogResult RunKeyConfigDialogWithResult(KeyAssignTable* tableOut,
                                                   PlayerSettingMap* mapOut, HWND hParent,
                                                   CInput* pInput, TablePads* pPads);

// The same with the TablePads that the short forms of LoadKeyConfig and
// RebuildInputAfterDeviceChange share: for a game that keeps one table. Nothing is done with a
// null tableOut, mapOut or pInput.
void RunKeyConfigDialog(KeyAssignTable* tableOut, PlayerSettingMap* mapOut, HWND hParent,
                        CInput* pInput);

// RunKeyConfigDialogWithResult with the same shared TablePads, for a game that keeps one
// table. Null tableOut, mapOut or pInput: KEYCONFIG_DIALOG_NOT_SHOWN and nothing done.
KeyConfigDialogResult RunKeyConfigDialogWithResult(KeyAssignTable* tableOut,
                                                   PlayerSettingMap* mapOut, HWND hParent,
                                                   CInput* pInput);
