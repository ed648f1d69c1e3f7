// The component's texts (Shift-JIS) as the text form holds them, UTF-8 on every system, and
// the program's output as the terminal shows it.
#pragma once

#include <string>

// UTF-16 code units, for JSON's \u escapes; a byte that starts no character becomes '?'.
std::u16string ShiftJisToUtf16(const std::string& sjis);

enum ConsoleStream { CONSOLE_OUT, CONSOLE_ERROR };

// UTF-8 text on stdout or stderr. Natively as it is; on Windows as UTF-16 to a console
// (WriteConsoleW), whatever its code page, and otherwise (a file, a pipe) in the console's
// output code page, or the ANSI one without a console, a character it lacks becoming '?'.
void ShowText(ConsoleStream stream, const std::string& utf8);
