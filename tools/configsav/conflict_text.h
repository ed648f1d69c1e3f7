// The conflicts of a configuration (FindKeyConflicts) as check's warnings.
#pragma once

#include <string>
#include <vector>

#include "keyconfig/key_assign.h"

// One line per conflict, in UTF-8, players and settings counted from 1:
//   conflict: K is Button4 of player 1 (setting 1) and Button2 of player 2 (setting 2)
//   conflict: setting 7: A is Up, Right and Button4
//   conflict: players 1 and 4 share setting 1
std::vector<std::string> ConflictWarnings(const KeyAssignTable& table, const PlayerSettingMap& map);
