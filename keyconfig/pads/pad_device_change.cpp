// RebuildInputAfterDeviceChange: the input system rebuilt, the game's table moved after it;
// the start-up load's and the dialog's part in the pads of the game's table.
#include "keyconfig/pads/pad_device_change.h"

#include "app/app_state.h"
#include "keyconfig/dialog/dialog_open.h"
#include "keyconfig/pad_identity.h"
#include "keyconfig/pads/pad_identity_file.h"
#include "keyconfig/pads/pad_identity_list.h"
#include "keyconfig/pads/pad_remap.h"

TablePads* SharedTablePads() {
    static TablePads shared = {};
    return &shared;
}

void ApplyPadIdentitiesToStartUpLoad(bool bFromFile, const PlayerSettingMap& map,
                                     KeyAssignTable* pTable, TablePads* pPads) {
    CInput* pInput = PadIdentityInput();
    if (pInput == nullptr || pPads == nullptr)
        return;
    if (bFromFile)
        RemapLoadedTable(*pInput, map, pTable, &pPads->list);
    else
        ListPresentPads(*pInput, &pPads->list); // the defaults name the pads present
    pPads->bKnown = true;
}

void KeepTablePads(const PadIdentityList& list, TablePads* pPads) {
    if (pPads == nullptr)
        return;
    pPads->list = list;
    pPads->bKnown = true;
}

bool RebuildInputAfterDeviceChange(CInput* pInput, KeyAssignTable* pTable, TablePads* pPads) {
    if (pInput == nullptr || pTable == nullptr || pPads == nullptr)
        return false;
    // The dialog's model and the capture hold indexes of the order it opened with; and a
    // rebuild already under way (its warning up) finishes first.
    if (KeyConfigDialogIsOpen() || pInput->bRebuilding) {
        pPads->bChangeHeld = true;
        return false;
    }
    pPads->bChangeHeld = false;
    // Unknown, the table names the pads as they are before the rebuild.
    if (!pPads->bKnown)
        ListPresentPads(*pInput, &pPads->list);
    // The foreground mode needs a window: without one the devices go on as the start-up
    // creation made them, in the background, instead of failing and leaving no keyboard.
    bool bRebuilt =
        AppState.hMainWnd != nullptr ? pInput->Rebuild() : pInput->RebuildInBackground();
    PadIdentityList tablePads;
    ListPresentPads(*pInput, &tablePads);
    RemapTablePads(pPads->list, tablePads, pTable, &tablePads);
    KeepTablePads(tablePads, pPads);
    return bRebuilt;
}

bool RebuildInputAfterDeviceChange(CInput* pInput, KeyAssignTable* pTable) {
    return RebuildInputAfterDeviceChange(pInput, pTable, SharedTablePads());
}

void ApplyHeldDeviceChange(CInput* pInput, KeyAssignTable* pTable, TablePads* pPads) {
    if (pPads != nullptr && pPads->bChangeHeld)
        RebuildInputAfterDeviceChange(pInput, pTable, pPads);
}
