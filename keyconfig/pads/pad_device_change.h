// The pads that the game's table names, kept between a load and the device changes after it.
#pragma once

#include "keyconfig/pads/pad_identity_list.h"

// What the table handed to the game names now: after the dialog, after a load.
void SetTablePadsInEffect(const PadIdentityList& list);

// After LoadKeyConfig, with config.pad on: a table read from config.sav (bFromFile) moved
// after it to the pads of the game's input system, and the pads the table names kept.
// Nothing while config.pad is off.
void ApplyPadIdentitiesToStartUpLoad(bool bFromFile, const PlayerSettingMap& map,
                                     KeyAssignTable* pTable);

// At the end of the dialog: the device change that came while it was open, if one did.
void ApplyHeldDeviceChange(CInput* pInput, KeyAssignTable* pTable);
