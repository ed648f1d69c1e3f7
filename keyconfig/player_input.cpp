// CPlayerInput and GetPlayerSetting: the bindings applied to one read of the devices.
#include "keyconfig/player_input.h"

#include <cstring>

#include "input/cinput.h"
#include "keyconfig/input_kinds.h"

namespace {

// Pads below this index are collected in a bit mask, later ones (more pads than any machine
// has) by a search; either way each is read once.
constexpr uint32_t MASKED_PAD_COUNT = 64;
constexpr int MAX_PADS_USED = PLAYER_COUNT * SLOT_COUNT;

// The pads read in one update, in the order read.
struct PadReads {
    int count;
    uint32_t padIndex[MAX_PADS_USED];
    PadState state[MAX_PADS_USED];
    int8_t maskedPosition[MASKED_PAD_COUNT]; // where a masked pad's state is
};

bool IsSlotBit(uint8_t slots, int slot) {
    return slot >= 0 && slot < SLOT_COUNT && (slots >> slot & 1) != 0;
}

// A pad the slot reads: an input of a pad that exists now.
bool ReadsPad(const KeyAssign& assign, uint32_t padCount) {
    return IsPadInput(assign) && uint32_t(assign.device) < padCount;
}

int FindRead(const PadReads& reads, uint32_t pad) {
    if (pad < MASKED_PAD_COUNT)
        return reads.maskedPosition[pad];
    for (int i = 0; i < reads.count; ++i)
        if (reads.padIndex[i] == pad)
            return i;
    return -1;
}

void ReadOnePad(CInput* pInput, uint32_t pad, PadReads* pReads) {
    int position = pReads->count++;
    PadState& state = pReads->state[position];
    std::memset(&state, 0, sizeof state);
    pReads->padIndex[position] = pad;
    if (pad < MASKED_PAD_COUNT)
        pReads->maskedPosition[pad] = int8_t(position);
    pInput->ReadPad(pad, state.dirFlags, state.buttonFlags);
}

// Reads every pad that some player's setting uses, each once: the masked ones in ascending
// order, then the others in the order first used.
void ReadUsedPads(const KeyAssignTable& table, const PlayerSettingMap& map, CInput* pInput,
                  uint32_t padCount, PadReads* pReads) {
    pReads->count = 0;
    uint64_t maskedPads = 0;
    for (int p = 0; p < PLAYER_COUNT; ++p) {
        int setting = GetPlayerSetting(&map, p);
        if (setting == PLAYER_SETTING_NONE)
            continue;
        for (const KeyAssign& assign : table.setting[setting].slot)
            if (ReadsPad(assign, padCount) && uint32_t(assign.device) < MASKED_PAD_COUNT)
                maskedPads |= uint64_t(1) << assign.device;
    }
    for (uint32_t pad = 0; maskedPads != 0; ++pad, maskedPads >>= 1)
        if ((maskedPads & 1) != 0)
            ReadOnePad(pInput, pad, pReads);
    if (padCount <= MASKED_PAD_COUNT)
        return;
    for (int p = 0; p < PLAYER_COUNT; ++p) {
        int setting = GetPlayerSetting(&map, p);
        if (setting == PLAYER_SETTING_NONE)
            continue;
        for (const KeyAssign& assign : table.setting[setting].slot) {
            uint32_t pad = uint32_t(assign.device);
            if (ReadsPad(assign, padCount) && pad >= MASKED_PAD_COUNT && FindRead(*pReads, pad) < 0)
                ReadOnePad(pInput, pad, pReads);
        }
    }
}

// The direction flags are ordered left, right, up, down; the codes are -1 up .. -4 right.
int DirectionFlag(int16_t code) {
    static const int FLAG_OF_CODE[4] = {2, 3, 0, 1};
    return FLAG_OF_CODE[-1 - code];
}

bool IsAssignHeld(const KeyAssign& assign, const KeyboardState& keys, const PadReads& reads,
                  uint32_t padCount) {
    if (IsKeyboardInput(assign))
        return (keys[assign.code] & 0x80) != 0;
    if (!ReadsPad(assign, padCount))
        return false;
    int position = FindRead(reads, uint32_t(assign.device));
    if (position < 0)
        return false;
    const PadState& state = reads.state[position];
    if (assign.code < 0)
        return state.dirFlags[DirectionFlag(assign.code)] == 1;
    return state.buttonFlags[assign.code] == 1;
}

} // namespace

int GetPlayerSetting(const PlayerSettingMap* pMap, int player) {
    if (pMap == nullptr || player < 0 || player >= PLAYER_COUNT)
        return PLAYER_SETTING_NONE;
    int setting = pMap->player[player];
    return setting >= 0 && setting < SETTING_COUNT ? setting : PLAYER_SETTING_NONE;
}

CPlayerInput::CPlayerInput() : heldSlots{}, pressedSlots{} {}

bool CPlayerInput::Update(const KeyAssignTable* pTable, const PlayerSettingMap* pMap,
                          CInput* pInput) {
    uint8_t previous[PLAYER_COUNT];
    std::memcpy(previous, heldSlots, sizeof previous);
    std::memset(heldSlots, 0, sizeof heldSlots);
    std::memset(pressedSlots, 0, sizeof pressedSlots);
    if (pTable == nullptr || pMap == nullptr || pInput == nullptr)
        return false;

    KeyboardState keys;
    std::memset(keys, 0, sizeof keys);
    pInput->ReadKeyboard(keys);
    // After the keyboard read, which may have rebuilt the devices.
    uint32_t padCount = pInput->GetPadCount();
    PadReads reads;
    ReadUsedPads(*pTable, *pMap, pInput, padCount, &reads);

    for (int p = 0; p < PLAYER_COUNT; ++p) {
        int setting = GetPlayerSetting(pMap, p);
        if (setting == PLAYER_SETTING_NONE)
            continue;
        const KeySetting& slots = pTable->setting[setting];
        for (int k = 0; k < SLOT_COUNT; ++k)
            if (IsAssignHeld(slots.slot[k], keys, reads, padCount))
                heldSlots[p] = uint8_t(heldSlots[p] | 1 << k);
        pressedSlots[p] = uint8_t(heldSlots[p] & ~previous[p]);
    }
    return true;
}

bool CPlayerInput::IsHeld(int player, int slot) const {
    return player >= 0 && player < PLAYER_COUNT && IsSlotBit(heldSlots[player], slot);
}

bool CPlayerInput::IsPressed(int player, int slot) const {
    return player >= 0 && player < PLAYER_COUNT && IsSlotBit(pressedSlots[player], slot);
}
