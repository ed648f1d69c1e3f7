// The texts of a game's rebinding screen, by id, in the language in effect.
#pragma once

enum RebindTextId {
    REBIND_TEXT_SLOT_UP,
    REBIND_TEXT_SLOT_DOWN,
    REBIND_TEXT_SLOT_LEFT,
    REBIND_TEXT_SLOT_RIGHT,
    REBIND_TEXT_SLOT_BUTTON1,
    REBIND_TEXT_SLOT_BUTTON2,
    REBIND_TEXT_SLOT_BUTTON3,
    REBIND_TEXT_SLOT_BUTTON4,
    REBIND_TEXT_LOADED,
    REBIND_TEXT_NO_FILE,
    REBIND_TEXT_REJECTED,
    REBIND_TEXT_READ_FAILED,
    REBIND_TEXT_LOAD_NO_BUFFERS,
    REBIND_TEXT_SAVED,
    REBIND_TEXT_SAVE_NOT_CREATED,
    REBIND_TEXT_SAVE_NOT_WRITTEN,
    REBIND_TEXT_SAVE_NOT_REPLACED,
    REBIND_TEXT_SAVE_NO_BUFFERS,
    REBIND_TEXT_CONFLICT_SLOTS,          // %1 the input, %2 the setting
    REBIND_TEXT_CONFLICT_PLAYERS,        // %1 the input, %2 %4 its slots, %3 %5 the players
    REBIND_TEXT_CONFLICT_SHARED_SETTING, // %1 %2 the players, %3 the setting
    REBIND_TEXT_COUNT
};

const char* RebindText(RebindTextId id);
