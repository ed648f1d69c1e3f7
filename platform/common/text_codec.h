// Text conversions between UTF-16 (dialog templates, MultiByteToWideChar), the program's
// code page 932 and UTF-8.
#pragma once

#include <string>

namespace platform {

// UTF-16LE code units to code page 932 bytes; characters without a mapping become '?'.
std::string Utf16ToCp932(const char16_t* text, std::size_t length);

// Whether a code page 932 byte leads a double-byte character (its second byte may look like
// ASCII).
inline bool IsShiftJisLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Code page 932 bytes to UTF-8 (for messages and the terminal); undecodable bytes become '?'.
std::string Cp932ToUtf8(const std::string& text);

// Code page 932 bytes to UTF-16 code units; false (and *units untouched) when the bytes are
// not whole code page 932 characters.
bool Cp932ToUtf16(const char* text, std::size_t size, std::u16string* units);

} // namespace platform
