// Moves a table's pad bindings from the pads a list remembers to the pads present now.
#pragma once

#include "keyconfig/table_pads.h"

// A remembered pad is the present pad with its instance GUID; else the one with its product
// GUID at the same place among the pads of that product not matched yet; else the same by
// product name. A remembered pad without a match is absent: its bindings go to the lowest
// index past the present pads that no other binding of the table uses, where nothing reads
// them until it is back. Bindings of an index the list does not name stay where they are.
// *pTablePads gets the pads that the table's indexes name afterwards: the present ones, then
// the absent ones, at most MAX_TRACKED_PADS (the absent ones of the highest indexes are left
// out past that). pTablePads may be &present (the absent pads are then added to it), never
// &remembered.
void RemapTablePads(const PadIdentityList& remembered, const PadIdentityList& present,
                    KeyAssignTable* pTable, PadIdentityList* pTablePads);
