// One slot in the text form: the label the dialog shows, in UTF-8, and the
// stored values in parentheses, "(device code)", wherever the label alone names another
// value (a name two keys share, a code without a name, an unassigned slot with a code).
#pragma once

#include <string>

#include "keyconfig/key_assign.h"

// The label as the dialog builds it, in UTF-8.
std::string Utf8Label(KeyAssign assign);

// The value a label alone stands for: "UNDEF" is both fields -1000, a key name is the lowest
// scan code with that name (the English dialog's "Kana", "Convert", "NoConvert" and "Kanji"
// too, beside the Japanese names labels have), a pad label names its pad and button or
// direction. False when the dialog shows no value so.
bool ValueOfLabel(const std::string& label, KeyAssign* pAssign);

// The label, followed by "(device code)" when ValueOfLabel would not give the value back.
std::string FormatSlotText(KeyAssign assign);

// Reads FormatSlotText's form: a label, a label and "(device code)", or the pair alone. A
// label beside a pair must be the pair's own. False with the reason in *pError.
bool ParseSlotText(const std::string& text, KeyAssign* pAssign, std::string* pError);
