// The key-configuration component's entry.
#pragma once

#include "keyconfig/key_assign.h"
#include "platform/seam.h"

class CInput;
struct TablePads;

// Runs the modal key-configuration dialog and hands out the configuration in effect when it
// ends: the assignment table (288 bytes) and the player map (5 bytes). hParent may be null;
// pInput is the caller's input system. Reads config.sav (and config.pad when it is on) and
// writes them on OK. At its end *pPads gets the pads the table handed out names, and a device
// change held in *pPads (RebuildInputAfterDeviceChange while the dialog was open) is then
// applied to that table; pPads may be null, then neither is done.
void RunKeyConfigDialog(KeyAssignTable* tableOut, PlayerSettingMap* mapOut, HWND hParent,
                        CInput* pInput, TablePads* pPads);

// The same with the TablePads that the short forms of LoadKeyConfig and
// RebuildInputAfterDeviceChange share: for a game that keeps one table.
void RunKeyConfigDialog(KeyAssignTable* tableOut, PlayerSettingMap* mapOut, HWND hParent,
                        CInput* pInput);
