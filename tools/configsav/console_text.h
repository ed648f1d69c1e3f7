// The component's texts (Shift-JIS) as the terminal shows them: UTF-8 natively, the console's
// output code page on Windows. The text form that print writes and write reads uses the same
// encoding, so the two agree on every label.
#pragma once

#include <string>

// A character the encoding cannot hold becomes '?'.
std::string ShiftJisToConsole(const std::string& sjis);

// UTF-16 code units, for JSON's \u escapes.
std::u16string ShiftJisToUtf16(const std::string& sjis);
