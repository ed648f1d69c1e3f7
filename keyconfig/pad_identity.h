// Bindings that stay with their pads: an opt-in file beside config.sav, config.pad, that
// remembers which pad each pad index of the table stands for, and the rebuild a game asks
// for when pads come and go.
#pragma once

class CInput;
struct KeyAssignTable;

// Turns config.pad on for the game's input system (null turns it off, the default): every
// save of config.sav also writes config.pad, and a load moves the table's pad bindings to
// where those pads are now (another order, a pad missing or new), the pads of that input
// system for the start-up load, those of the dialog's own for the dialog. Off, config.pad is
// neither read nor written. Call it after CInput::Create, before the dialog or a load.
void UsePadIdentityFile(CInput* pInput);

// For WM_DEVICECHANGE: rebuilds the input system (CInput::Rebuild), so that a pad plugged in
// is read, and moves the pad bindings of the game's table (as the dialog handed it out) to
// the new order by the same rules, so that a pad plugged in again gets its bindings back.
// While the key-configuration dialog is open it only notes the change, which the dialog's
// entry applies to the table it hands out; the dialog keeps the pads it opened with. Returns
// what the rebuild returned, false when it was held.
bool RebuildInputAfterDeviceChange(CInput* pInput, KeyAssignTable* pTable);
