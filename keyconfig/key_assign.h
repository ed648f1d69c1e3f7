// The assignment table: nine settings of eight slots, and the map of players to settings.
// The records are the exact little-endian byte images that callers receive and config.sav
// holds, so they are copied as raw bytes.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int SLOT_COUNT = 8;
constexpr int SETTING_COUNT = 9;
constexpr int PLAYER_COUNT = 5;
constexpr int MAX_TRACKED_PADS = 16;

constexpr int16_t KEYASSIGN_KEYBOARD = -1;
constexpr int16_t KEYASSIGN_UNDEF = -1000;

constexpr int16_t PAD_DIR_UP = -1;
constexpr int16_t PAD_DIR_DOWN = -2;
constexpr int16_t PAD_DIR_LEFT = -3;
constexpr int16_t PAD_DIR_RIGHT = -4;

struct KeyAssign {
    int16_t device; // KEYASSIGN_UNDEF, KEYASSIGN_KEYBOARD, or a pad index from 0
    int16_t code;   // scan code, pad button 0..31, PAD_DIR_*, or KEYASSIGN_UNDEF
};

// Slots in order: Up, Down, Left, Right, Button1..Button4.
struct KeySetting {
    KeyAssign slot[SLOT_COUNT];
};

struct KeyAssignTable {
    KeySetting setting[SETTING_COUNT];
};

struct PlayerSettingMap {
    int8_t player[PLAYER_COUNT]; // setting index of player p + 1
};

static_assert(sizeof(KeyAssign) == 4 && offsetof(KeyAssign, code) == 2, "KeyAssign is 4 bytes");
static_assert(sizeof(KeySetting) == 32, "KeySetting is 32 bytes");
static_assert(sizeof(KeyAssignTable) == 288, "KeyAssignTable is 288 bytes");
static_assert(sizeof(PlayerSettingMap) == 5, "PlayerSettingMap is 5 bytes");
