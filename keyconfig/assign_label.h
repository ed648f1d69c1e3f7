// The text shown for one assignment: "UNDEF", a key name, or a pad input such as PAD1:Btn[3].
#pragma once

#include "keyconfig/key_assign.h"

// Room for the longest key name (12 characters) and for the longest label (21) with the zero.
constexpr int KEY_NAME_SIZE = 13;
constexpr int ASSIGN_LABEL_SIZE = 22;

// Writes the label of an assignment into a buffer of at least ASSIGN_LABEL_SIZE bytes.
// Allocates nothing.
void BuildAssignLabel(const KeyAssign& assign, char* pszLabel);
