// Bindings that stay with their pads: an opt-in file beside config.sav, config.pad, that
// remembers which pad each pad index of the table stands for, and the rebuild a game asks
// for when pads come and go.
#pragma once

#include "table_pads.h"

// Turns config.pad on for the game's input system (null turns it off, the default): every
// save of config.sav also writes config.pad, and a load moves the table's pad bindings to
// where those pads are now (another order, a pad missing or new), the pads of that input
// system for the start-up load, those of the dialog's own for the dialog. Off, config.pad is
// neither read nor written. Call it after CInput::Create, before the dialog or a load.
// Changes the one switch of the process that every later LoadKeyConfig and dialog reads.
void UsePadIdentityFile(CInput* pInput);

// For WM_DEVICECHANGE: rebuilds the input system with the pads attached now, so that a pad
// plugged in is read, and moves the pad bindings of the game's table (as the dialog handed it
// out) to the new order by the same rules, so that a pad plugged in again gets its bindings
// back. With AppState.hMainWnd set, the rebuild is CInput::Rebuild: the devices then read
// only while that window is in the foreground. With a null hMainWnd it is
// CInput::RebuildInBackground: they read at all times, as after CInput::Create.
// Reads and changes *pPads, the pads of that table (as LoadKeyConfig and RunKeyConfigDialog
// left them; unknown, the pads present before the rebuild). While the key-configuration
// dialog is open, or a rebuild already runs, it only notes the change in *pPads, which
// RunKeyConfigDialog given the same pads applies to the table it hands out; the dialog keeps
// the pads it opened with. Returns what the rebuild returned, false when it was held or an
// argument is null (then nothing is done: neither the input system, the table nor *pPads is
// touched).
bool RebuildInputAfterDeviceChange(CInput* pInput, KeyAssignTable* pTable, TablePads* pPads);

// The same with the TablePads that the short forms of LoadKeyConfig and RunKeyConfigDialog
// fill: for a game that keeps one table. False, and nothing done, when pInput or pTable is
// null (a WM_DEVICECHANGE before the game has made its input system).
bool RebuildInputAfterDeviceChange(CInput* pInput, KeyAssignTable* pTable);
