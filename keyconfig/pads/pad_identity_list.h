// The pads that the pad indexes of an assignment table stand for: what config.pad holds,
// and what the remap gives for the table after it.
#pragma once

#include <cstdint>

#include "input/cinput.h"
#include "keyconfig/key_assign.h"
#include "keyconfig/table_pads.h"

// The list of the pads present now: pad i at index i, the first MAX_TRACKED_PADS of them.
void ListPresentPads(const CInput& input, PadIdentityList* pList);

// Whether the list has an entry for the index.
bool ListNamesIndex(const PadIdentityList& list, int16_t index);
