// How texts cross between the A functions and the windows, which keep them as UTF-16: an A
// function reads and writes them in the ANSI code page (GetACP), a W function as they are.
#pragma once

#include <string>

#include "platform/platform.h"

namespace platform {

// A zero-terminated text of the ANSI code page (null: empty) as UTF-16.
std::u16string FromAnsi(const char* text);
// The same into `out`, which it replaces; allocates nothing while `out` has room.
void FromAnsiInto(const char* text, std::u16string& out);
// UTF-16 as bytes of the ANSI code page, '?' for what has no mapping.
std::string ToAnsi(const std::u16string& text);

// A zero-terminated UTF-16 text (null: empty).
std::u16string WideText(const WCHAR* text);

// The program's own Shift-JIS bytes and UTF-16, whatever the ANSI code page (for records and
// views that tests compare with the sources' literals).
std::u16string FromShiftJis(const std::string& text);
std::string ToShiftJis(const std::u16string& text);
std::string ToUtf8(const std::u16string& text);

// Copies text into a caller's buffer of `size` units, as WM_GETTEXT does; returns the number
// of units copied without the terminator.
LRESULT CopyWideText(const std::u16string& text, WCHAR* buffer, std::size_t size);

} // namespace platform
