// The text form of a configuration, as print writes it and write reads it:
//
//   setting 1                  one block per setting, 1..9 (the tabs 設定１ to 設定９)
//     Up       ↑               a slot (Up Down Left Right Button1..Button4) and its value
//     ...
//   player 1  setting 1        the setting of each player, or "(byte)" for a stored byte
//                              that is no setting
//
// Blank lines and lines that start with '#' are skipped; every setting, slot and player
// appears exactly once, in any order.
#pragma once

#include <string>

#include "keyconfig/key_assign.h"

extern const char* const SLOT_NAMES[SLOT_COUNT];

std::string FormatConfigText(const KeyAssignTable& table, const PlayerSettingMap& map);

struct TextError {
    int line; // 1-based; one past the last line for something missing at the end
    std::string message;
};

// False with the first error; table and map are then unchanged.
bool ParseConfigText(const std::string& text, KeyAssignTable* pTable, PlayerSettingMap* pMap,
                     TextError* pError);
