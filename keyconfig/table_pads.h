// TablePads: the pads that the pad indexes of a game's table stand for. A game that keeps one
// beside its table hands it to LoadKeyConfig, RunKeyConfigDialog and
// RebuildInputAfterDeviceChange; their short forms share one that the library keeps.
#pragma once

#include <cstdint>

#include "../input/cinput.h"
#include "key_assign.h"

// One pad index of the table and the pad it names.
struct PadIdentityEntry {
    int16_t index; // 0 is PAD1
    bool bXInput;  // read through XInput (CInput::bReadXInput) when the list was made
    PadIdentity identity;
};

// At most one entry per pad the dialog reads, by ascending index.
struct PadIdentityList {
    uint32_t count;
    PadIdentityEntry entry[MAX_TRACKED_PADS];
};

// Starts zeroed (TablePads pads = {};): nothing known, nothing held.
struct TablePads {
    // list holds the pads of the table; until then the pads present before the next rebuild
    // stand for its indexes.
    bool bKnown;
    // A device change came while the dialog was open or a rebuild ran; the dialog's end
    // applies it to the table it hands out.
    bool bChangeHeld;
    PadIdentityList list;
};
