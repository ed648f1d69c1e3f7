// The pads that a game's table names: what the start-up load and the dialog's end give them,
// and the TablePads the short forms of the run-time calls share.
#pragma once

#include "keyconfig/table_pads.h"

// The TablePads of the short forms of LoadKeyConfig, RunKeyConfigDialog and
// RebuildInputAfterDeviceChange: one for the process.
TablePads* SharedTablePads();

// After LoadKeyConfig, with config.pad on: a table read from config.sav (bFromFile) moved
// after it to the pads of the game's input system, and *pPads given the pads the table names.
// Nothing while config.pad is off or pPads is null.
void ApplyPadIdentitiesToStartUpLoad(bool bFromFile, const PlayerSettingMap& map,
                                     KeyAssignTable* pTable, TablePads* pPads);

// At the end of the dialog: *pPads given the pads of the table it handed out. Nothing when
// pPads is null.
void KeepTablePads(const PadIdentityList& list, TablePads* pPads);

// At the end of the dialog: the device change held in *pPads, if one is.
void ApplyHeldDeviceChange(CInput* pInput, KeyAssignTable* pTable, TablePads* pPads);
