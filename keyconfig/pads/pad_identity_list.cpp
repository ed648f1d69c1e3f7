// The list of the pads present now, and looking an index up.
#include "keyconfig/pads/pad_identity_list.h"

#include "input/xinput_pads.h"

void ListPresentPads(const CInput& input, PadIdentityList* pList) {
    pList->count = 0;
    for (uint32_t i = 0; i < input.padCount && i < MAX_TRACKED_PADS; ++i) {
        pList->entry[i].index = int16_t(i);
        pList->entry[i].bXInput = input.pXInputPads != nullptr &&
                                  input.pXInputPads->pUserOfPad != nullptr &&
                                  input.pXInputPads->pUserOfPad[i] != XINPUT_NO_USER;
        pList->entry[i].identity = input.pPadIdentity[i];
        ++pList->count;
    }
}

bool ListNamesIndex(const PadIdentityList& list, int16_t index) {
    for (uint32_t i = 0; i < list.count; ++i)
        if (list.entry[i].index == index)
            return true;
    return false;
}
