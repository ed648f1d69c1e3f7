// The text shown for one assignment: "UNDEF", a key name, or a pad input such as PAD1:Btn[3].
#pragma once

#include "key_assign.h"
#include "../platform/platform.h"

// Room for the longest key name (12 characters) and for the longest label (21) with the zero.
constexpr int KEY_NAME_SIZE = 13;
constexpr int ASSIGN_LABEL_SIZE = 22;

// Writes the label of an assignment into a buffer of at least ASSIGN_LABEL_SIZE bytes.
// Allocates nothing. A null buffer gets nothing. A keyboard key is named as the key names
// in effect say (keyconfig/key_config_key_names.h): by the keyboard layout in effect now, or
// by the table. A layout's character that code page 932 lacks (é, ü, ß) takes the table's
// name here; BuildAssignLabelWide shows it. The buttons of a pad that the input system created
// last reads through XInput (CInput::bReadXInput) say what is printed on them: PAD1:A, PAD1:LB,
// PAD1:LT, PAD1:Start, ... (buttons 12 to 32 of such a pad keep "Btn[n]", as every button of a
// DirectInput pad).
void BuildAssignLabel(const KeyAssign& assign, char* pszLabel);

// The label with the table's key names, whatever the layout and the choice: the text of the
// configsav tool and of files.
void BuildTableAssignLabel(const KeyAssign& assign, char* pszLabel);

// The label as UTF-16, for the W functions: BuildAssignLabel's, but a key the layout names by
// a character that code page 932 lacks shows that character. Allocates nothing.
void BuildAssignLabelWide(const KeyAssign& assign, WCHAR (&szWide)[ASSIGN_LABEL_SIZE]);

// The label as UTF-16, for a game that shows it in a window of its own through the W
// functions (SetWindowTextW): labels are code page 932 (Shift-JIS) bytes, which the A functions
// would read in the system's code page. A label of ASSIGN_LABEL_SIZE bytes takes at most
// ASSIGN_LABEL_SIZE units. False, and an empty text, for bytes that are not code page 932 and
// for a null pszLabel.
bool WidenAssignLabel(const char* pszLabel, WCHAR (&szWide)[ASSIGN_LABEL_SIZE]);
