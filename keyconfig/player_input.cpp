// CPlayerInput: the bindings applied to one read of the devices.
#include "keyconfig/player_input.h"

#include <cstddef>
#include <cstring>

#include "input/cinput.h"
#include "keyconfig/model/input_kinds.h"

namespace {

constexpr int MAX_PADS_READ = PLAYER_COUNT * SLOT_COUNT;

// One update's reads: the keyboard, the pads read in plan order, and a byte that is never
// held, for slots that answer to nothing.
struct DeviceSnapshot {
    KeyboardState keys;
    PadState pads[MAX_PADS_READ];
    BYTE never;
};
static_assert(sizeof(DeviceSnapshot) <= 0xFFFF, "offsets fit in 16 bits");

constexpr uint8_t KEY_DOWN = 0x80; // bit 7 of a scan code's byte
constexpr uint8_t FLAG_SET = 1;    // a pad's button or direction flag

bool IsSlotBit(uint8_t slots, int slot) {
    return slot >= 0 && slot < SLOT_COUNT && (slots >> slot & 1) != 0;
}

// The direction flags are ordered left, right, up, down; the codes are -1 up .. -4 right.
int DirectionFlag(int16_t code) {
    static const int FLAG_OF_CODE[4] = {2, 3, 0, 1};
    return FLAG_OF_CODE[-1 - code];
}

// Where in the snapshot a pad input's flag is, the pad read at `position`.
std::size_t PadFlagOffset(const KeyAssign& assign, int position) {
    std::size_t pad = offsetof(DeviceSnapshot, pads) + sizeof(PadState) * std::size_t(position);
    if (assign.code < 0)
        return pad + offsetof(PadState, dirFlags) + std::size_t(DirectionFlag(assign.code));
    return pad + offsetof(PadState, buttonFlags) + std::size_t(assign.code);
}

} // namespace

CPlayerInput::CPlayerInput()
    : heldSlots{}, pressedSlots{}, bPlanned(false), plannedTable{}, plannedMap{},
      plannedPadCount(0), padReadCount(0), padsToRead{}, slotOffset{}, slotMask{}, slotValue{} {}

void CPlayerInput::PlanReads(const KeyAssignTable& table, const PlayerSettingMap& map,
                             uint32_t padCount) {
    std::memcpy(&plannedTable, &table, sizeof table);
    std::memcpy(&plannedMap, &map, sizeof map);
    plannedPadCount = padCount;
    bPlanned = true;

    // The pads some player's setting uses, each once, in ascending order.
    padReadCount = 0;
    for (int p = 0; p < PLAYER_COUNT; ++p) {
        int setting = GetPlayerSetting(&map, p);
        for (int k = 0; setting != PLAYER_SETTING_NONE && k < SLOT_COUNT; ++k) {
            const KeyAssign& assign = table.setting[setting].slot[k];
            if (!IsPadInput(assign) || uint32_t(assign.device) >= padCount)
                continue;
            uint32_t pad = uint32_t(assign.device);
            int at = 0;
            while (at < padReadCount && padsToRead[at] < pad)
                ++at;
            if (at < padReadCount && padsToRead[at] == pad)
                continue;
            std::memmove(padsToRead + at + 1, padsToRead + at,
                         sizeof padsToRead[0] * std::size_t(padReadCount - at));
            padsToRead[at] = pad;
            ++padReadCount;
        }
    }

    for (int p = 0; p < PLAYER_COUNT; ++p) {
        int setting = GetPlayerSetting(&map, p);
        for (int k = 0; k < SLOT_COUNT; ++k) {
            std::size_t offset = offsetof(DeviceSnapshot, never);
            uint8_t mask = 0xFF, value = FLAG_SET;
            const KeyAssign* pAssign =
                setting == PLAYER_SETTING_NONE ? nullptr : &table.setting[setting].slot[k];
            if (pAssign != nullptr && IsKeyboardInput(*pAssign)) {
                offset = offsetof(DeviceSnapshot, keys) + std::size_t(pAssign->code);
                mask = value = KEY_DOWN;
            } else if (pAssign != nullptr && IsPadInput(*pAssign) &&
                       uint32_t(pAssign->device) < padCount) {
                int position = 0;
                while (padsToRead[position] != uint32_t(pAssign->device))
                    ++position;
                offset = PadFlagOffset(*pAssign, position);
            }
            slotOffset[p][k] = uint16_t(offset);
            slotMask[p][k] = mask;
            slotValue[p][k] = value;
        }
    }
}

bool CPlayerInput::Update(const KeyAssignTable* pTable, const PlayerSettingMap* pMap,
                          CInput* pInput) {
    uint8_t previous[PLAYER_COUNT];
    std::memcpy(previous, heldSlots, sizeof previous);
    std::memset(heldSlots, 0, sizeof heldSlots);
    std::memset(pressedSlots, 0, sizeof pressedSlots);
    if (pTable == nullptr || pMap == nullptr || pInput == nullptr)
        return false;

    DeviceSnapshot snapshot;
    std::memset(snapshot.keys, 0, sizeof snapshot.keys);
    snapshot.never = 0;
    pInput->ReadKeyboard(snapshot.keys);
    // After the keyboard read, which may have rebuilt the devices.
    uint32_t padCount = pInput->GetPadCount();
    if (!bPlanned || padCount != plannedPadCount ||
        std::memcmp(pTable, &plannedTable, sizeof plannedTable) != 0 ||
        std::memcmp(pMap, &plannedMap, sizeof plannedMap) != 0)
        PlanReads(*pTable, *pMap, padCount);
    for (int i = 0; i < padReadCount; ++i) {
        PadState& pad = snapshot.pads[i];
        std::memset(&pad, 0, sizeof pad);
        pInput->ReadPad(padsToRead[i], pad.dirFlags, pad.buttonFlags);
    }

    const BYTE* pBytes = reinterpret_cast<const BYTE*>(&snapshot);
    for (int p = 0; p < PLAYER_COUNT; ++p) {
        unsigned held = 0;
        for (int k = 0; k < SLOT_COUNT; ++k)
            held |= unsigned((pBytes[slotOffset[p][k]] & slotMask[p][k]) == slotValue[p][k]) << k;
        heldSlots[p] = uint8_t(held);
        pressedSlots[p] = uint8_t(held & ~unsigned(previous[p]));
    }
    return true;
}

bool CPlayerInput::IsHeld(int player, int slot) const {
    return player >= 0 && player < PLAYER_COUNT && IsSlotBit(heldSlots[player], slot);
}

bool CPlayerInput::IsPressed(int player, int slot) const {
    return player >= 0 && player < PLAYER_COUNT && IsSlotBit(pressedSlots[player], slot);
}
