// RebuildInputAfterDeviceChange: the input system rebuilt, the game's table moved after it;
// the start-up load's part in config.pad.
#include "keyconfig/pads/pad_device_change.h"

#include "keyconfig/dialog/cconfig.h"
#include "keyconfig/pad_identity.h"
#include "keyconfig/pads/pad_identity_file.h"
#include "keyconfig/pads/pad_remap.h"

namespace {

PadIdentityList TablePadsInEffect;
bool bTablePadsKnown = false;
bool bDeviceChangeHeld = false;

} // namespace

void SetTablePadsInEffect(const PadIdentityList& list) {
    TablePadsInEffect = list;
    bTablePadsKnown = true;
}

void ApplyPadIdentitiesToStartUpLoad(bool bFromFile, const PlayerSettingMap& map,
                                     KeyAssignTable* pTable) {
    CInput* pInput = PadIdentityInput();
    if (pInput == nullptr)
        return;
    PadIdentityList tablePads;
    if (bFromFile)
        RemapLoadedTable(*pInput, map, pTable, &tablePads);
    else
        ListPresentPads(*pInput, &tablePads); // the defaults name the pads present
    SetTablePadsInEffect(tablePads);
}

bool RebuildInputAfterDeviceChange(CInput* pInput, KeyAssignTable* pTable) {
    // The dialog's model and the capture hold indexes of the order it opened with; and a
    // rebuild already under way (its warning up) finishes first.
    if (pCConfig != nullptr || pInput->bRebuilding) {
        bDeviceChangeHeld = true;
        return false;
    }
    bDeviceChangeHeld = false;
    // Without a load the table names the pads as they are before the rebuild.
    if (!bTablePadsKnown)
        ListPresentPads(*pInput, &TablePadsInEffect);
    bool bRebuilt = pInput->Rebuild();
    PadIdentityList present;
    ListPresentPads(*pInput, &present);
    PadIdentityList remembered = TablePadsInEffect;
    RemapTablePads(remembered, present, pTable, &TablePadsInEffect);
    bTablePadsKnown = true;
    return bRebuilt;
}

void ApplyHeldDeviceChange(CInput* pInput, KeyAssignTable* pTable) {
    if (bDeviceChangeHeld)
        RebuildInputAfterDeviceChange(pInput, pTable);
}
