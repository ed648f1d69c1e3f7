// The work that the frame benchmarks of both builds time: a game's per-frame update of five
// players (CPlayerInput::Update) against the device reads it makes, in two cases:
//   five players on the keyboard   settings 0..4 of eight keys each: one keyboard read;
//   five players on 16 pads        settings 0..4 whose 40 slots use pads 0..15, directions
//                                  and buttons: the keyboard and every pad, 17 reads.
// Timed kinds: R the update's reads through CInput alone (the keyboard, then the pads in
// ascending order, as the update reads them), U the update. U / R is its cost over the reads.
#pragma once

#include <cstring>

#include "input/cinput.h"
#include "keyconfig/player_input.h"

namespace frame_work {

enum FrameCase { KEYBOARD_PLAYERS, PAD_PLAYERS, FRAME_CASE_COUNT };
constexpr const char* FRAME_CASE_NAMES[FRAME_CASE_COUNT] = {"five players on the keyboard",
                                                            "five players on 16 pads"};
enum FrameWork { FRAME_READS, FRAME_UPDATE, FRAME_WORK_COUNT };
constexpr int FRAME_PADS = 16;

inline void FillFrameConfig(FrameCase which, KeyAssignTable* pTable, PlayerSettingMap* pMap) {
    for (int s = 0; s < SETTING_COUNT; ++s)
        for (int k = 0; k < SLOT_COUNT; ++k) {
            KeyAssign& slot = pTable->setting[s].slot[k];
            if (s >= PLAYER_COUNT)
                slot = KeyAssign{KEYASSIGN_UNDEF, KEYASSIGN_UNDEF};
            else if (which == KEYBOARD_PLAYERS)
                slot = KeyAssign{KEYASSIGN_KEYBOARD, int16_t(2 + SLOT_COUNT * s + k)};
            else // directions -1..-4 in slots 0..3, buttons 0..3 in slots 4..7
                slot = KeyAssign{int16_t((SLOT_COUNT * s + k) % FRAME_PADS),
                                 int16_t(k < 4 ? -1 - k : k - 4)};
        }
    for (int p = 0; p < PLAYER_COUNT; ++p)
        pMap->player[p] = int8_t(p);
}

// The pads the update reads: those of the case that exist.
inline uint32_t PadsRead(FrameCase which, const CInput& input) {
    uint32_t count = input.GetPadCount();
    return which == KEYBOARD_PLAYERS ? 0 : count < FRAME_PADS ? count : FRAME_PADS;
}

struct FrameRun {
    FrameCase which;
    CInput* pInput;
    KeyAssignTable table;
    PlayerSettingMap map;
    CPlayerInput players;
};

// One frame of the given kind. The result only keeps the compiler from dropping the work.
inline int RunFrame(FrameWork work, FrameRun& run) {
    if (work == FRAME_UPDATE) {
        run.players.Update(&run.table, &run.map, run.pInput);
        return run.players.heldSlots[0] + run.players.pressedSlots[PLAYER_COUNT - 1];
    }
    KeyboardState keys;
    std::memset(keys, 0, sizeof keys);
    run.pInput->ReadKeyboard(keys);
    PadState pad;
    int sum = keys[2];
    for (uint32_t n = 0; n < PadsRead(run.which, *run.pInput); ++n) {
        std::memset(&pad, 0, sizeof pad);
        run.pInput->ReadPad(n, pad.dirFlags, pad.buttonFlags);
        sum += pad.buttonFlags[0];
    }
    return sum;
}

} // namespace frame_work
