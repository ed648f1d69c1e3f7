// CPlayerInput: the bindings read each frame. A game updates it once per frame with the
// table, the map and its CInput, then asks which of each player's eight slots are held and
// which were newly pressed.
#pragma once

#include <cstdint>

#include "key_assign.h"
#include "player_setting.h"

class CInput;

// Slot indexes of a KeySetting.
enum KeySlot {
    KEYSLOT_UP,
    KEYSLOT_DOWN,
    KEYSLOT_LEFT,
    KEYSLOT_RIGHT,
    KEYSLOT_BUTTON1,
    KEYSLOT_BUTTON2,
    KEYSLOT_BUTTON3,
    KEYSLOT_BUTTON4,
};

class CPlayerInput {
public:
    CPlayerInput();

    // Reads the keyboard once and each pad that a player's setting uses once (CInput's own
    // recovery of lost devices applies) and takes what is held. A keyboard slot is held when
    // bit 7 of its scan code is set, a pad button or direction when its flag is 1. Never held:
    // UNDEF, a value the dialog cannot show (a keyboard code outside 0..255, a pad code outside
    // -4..31, a device below -1 other than UNDEF), a pad at or beyond the pad count, and every
    // slot of a player whose map byte is no setting. Allocates nothing. False, with nothing
    // held and nothing read, when an argument is null.
    bool Update(const KeyAssignTable* pTable, const PlayerSettingMap* pMap, CInput* pInput);

    // Player 0..4, slot 0..7 (KeySlot); false for any other.
    bool IsHeld(int player, int slot) const;
    // Held at the last update and not at the one before (the first update counts as after
    // one with nothing held).
    bool IsPressed(int player, int slot) const;

    uint8_t heldSlots[PLAYER_COUNT];    // bit k: slot k held at the last update
    uint8_t pressedSlots[PLAYER_COUNT]; // bit k: slot k newly held at the last update

private:
    // Works out what an update reads and where each slot finds its byte; done again whenever
    // the table, the map or the pad count differs from the last update's.
    void PlanReads(const KeyAssignTable& table, const PlayerSettingMap& map, uint32_t padCount);

    bool bPlanned;
    KeyAssignTable plannedTable;
    PlayerSettingMap plannedMap;
    uint32_t plannedPadCount;
    int padReadCount;
    uint32_t padsToRead[PLAYER_COUNT * SLOT_COUNT]; // each used pad once, ascending
    // Slot k of player p is held when (byte & slotMask) == slotValue, the byte taken at
    // slotOffset in the update's device snapshot.
    uint16_t slotOffset[PLAYER_COUNT][SLOT_COUNT];
    uint8_t slotMask[PLAYER_COUNT][SLOT_COUNT];
    uint8_t slotValue[PLAYER_COUNT][SLOT_COUNT];
};
