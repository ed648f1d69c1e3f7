// Conversions between the code pages the stand-in offers (932, 1252, 65001) and UTF-16, with
// the replacements Windows makes for bytes and characters that do not convert.
#pragma once

#include <string>

namespace platform {

bool IsKnownCodePage(unsigned codePage);

// Bytes of a code page to UTF-16. A byte sequence that is not a character of the code page
// becomes a replacement character and the conversion goes on after it: in 932 a lead byte
// with whatever byte follows it (or alone at the end) becomes U+30FB, the single bytes
// A0, FD, FE and FF become U+F8F0 to U+F8F3 and 80 becomes U+0080; in 65001 each ill-formed
// sequence becomes U+FFFD. (1252 has a character for every byte: its five unassigned bytes
// stand for the control characters of the same value.) `*bInvalid` (when given) tells whether
// anything was replaced.
std::u16string DecodeCodePage(unsigned codePage, const char* bytes, std::size_t size,
                              bool* bInvalid = nullptr);
// The same, appended to `out`; allocates nothing while `out` has room (the converters are
// opened once and kept).
void DecodeCodePageInto(unsigned codePage, const char* bytes, std::size_t size, std::u16string& out,
                        bool* bInvalid = nullptr);

// UTF-16 to bytes of a code page; a character without a mapping becomes '?' and
// `*bDefaultUsed` (when given) is set.
std::string EncodeCodePage(unsigned codePage, const char16_t* units, std::size_t length,
                           bool* bDefaultUsed = nullptr);

} // namespace platform
