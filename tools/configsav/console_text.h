// The component's texts (Shift-JIS) as the text form holds them, UTF-8 on every system, and
// the program's output as the terminal shows it.
#pragma once

#include <string>

// UTF-16 code units, for JSON's \u escapes; a byte that starts no character becomes '?'.
std::u16string ShiftJisToUtf16(const std::string& sjis);

enum ConsoleStream { CONSOLE_OUT, CONSOLE_ERROR };

// UTF-8 text on stdout or stderr. Natively as it is; on Windows as UTF-16 to a console
// (WriteConsoleW), whatever its code page, and as UTF-8 to a file or a pipe (lines ending in
// \r\n), whatever the system's code pages, so that write reads it back on any system.
void ShowText(ConsoleStream stream, const std::string& utf8);
