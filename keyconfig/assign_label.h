// The text shown for one assignment: "UNDEF", a key name, or a pad input such as PAD1:Btn[3].
#pragma once

#include "keyconfig/key_assign.h"
#include "platform/platform.h"

// Room for the longest key name (12 characters) and for the longest label (21) with the zero.
constexpr int KEY_NAME_SIZE = 13;
constexpr int ASSIGN_LABEL_SIZE = 22;

// Writes the label of an assignment into a buffer of at least ASSIGN_LABEL_SIZE bytes. The
// buttons of a pad that the input system created last reads through XInput
// (CInput::bReadXInput) say what is printed on them: PAD1:A, PAD1:LB, PAD1:LT, PAD1:Start, ...
// (buttons 12 to 32 of such a pad keep "Btn[n]", as every button of a DirectInput pad).
// Allocates nothing. A null buffer gets nothing.
void BuildAssignLabel(const KeyAssign& assign, char* pszLabel);

// The label as UTF-16, for a game that shows it in a window of its own through the W
// functions (SetWindowTextW): labels are code page 932 (Shift-JIS) bytes, which the A functions
// would read in the system's code page. A label of ASSIGN_LABEL_SIZE bytes takes at most
// ASSIGN_LABEL_SIZE units. False, and an empty text, for bytes that are not code page 932 and
// for a null pszLabel.
bool WidenAssignLabel(const char* pszLabel, WCHAR (&szWide)[ASSIGN_LABEL_SIZE]);
