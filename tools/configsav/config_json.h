// The configuration as JSON for scripts, ASCII only (labels as \u escapes), so any console
// code page carries it:
//   {"settings": [{"setting": 1, "slots": [{"slot": "Up", "device": -1, "code": 200,
//     "label": "\u2191"}, ...]}, ...],
//    "players": [{"player": 1, "byte": 0, "setting": 1}, ...],
//    "conflicts": [{"kind": "players", "device": -1, "code": 37, "label": "K", "uses":
//      [{"player": 1, "setting": 1, "slots": ["Button4"]}, {"player": 2, ...}]},
//      {"kind": "slots", "device": .., "code": .., "label": .., "setting": 7, "slots": [..]},
//      {"kind": "shared setting", "setting": 1, "players": [1, 4]}, ...]}
// "setting" of a player is null when the stored byte is no setting index 0..8. The conflicts
// are FindKeyConflicts' list, players and settings counted from 1. With a config.pad beside
// the file, "pads" follows (pad_file.h).
#pragma once

#include <string>

#include "keyconfig/key_assign.h"

// `members` goes after "conflicts": more members, each led by ",\n".
std::string FormatConfigJson(const KeyAssignTable& table, const PlayerSettingMap& map,
                             const std::string& members = std::string());

// A JSON string of UTF-16 units, ASCII only.
std::string JsonString(const std::u16string& units);
