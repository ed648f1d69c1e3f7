// Comparing and printing assignments in test expectations.
#pragma once

#include <ostream>

#include "keyconfig/key_assign.h"

inline bool operator==(KeyAssign a, KeyAssign b) {
    return a.device == b.device && a.code == b.code;
}
inline std::ostream& operator<<(std::ostream& out, KeyAssign a) {
    return out << "{device " << a.device << ", code " << a.code << "}";
}
