// The pads that the pad indexes of an assignment table stand for: what config.pad holds,
// and what the remap gives for the table after it.
#pragma once

#include <cstdint>

#include "input/cinput.h"
#include "keyconfig/key_assign.h"

// One pad index of the table and the pad it names.
struct PadIdentityEntry {
    int16_t index; // 0 is PAD1
    PadIdentity identity;
};

// At most one entry per pad the dialog reads, by ascending index.
struct PadIdentityList {
    uint32_t count;
    PadIdentityEntry entry[MAX_TRACKED_PADS];
};

// The list of the pads present now: pad i at index i, the first MAX_TRACKED_PADS of them.
void ListPresentPads(const CInput& input, PadIdentityList* pList);

// Whether the list has an entry for the index.
bool ListNamesIndex(const PadIdentityList& list, int16_t index);
