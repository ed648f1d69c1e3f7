// The program's texts (Shift-JIS, code page 932) as the terminal shows them: one glyph per
// character, converted with iconv into the terminal's encoding, with the cells it takes.
#pragma once

#include <string>
#include <vector>

namespace platform::terminal {

struct Glyph {
    std::string bytes; // the character in the terminal's encoding
    int width;         // the cells it takes: 1 or 2
};

// The terminal's encoding as the locale names it (nl_langinfo(CODESET)); the caller has run
// setlocale(LC_ALL, "").
std::string LocaleCodeset();

// Converts into one encoding for the life of the object.
class TextEncoder {
public:
    explicit TextEncoder(const std::string& codeset);
    ~TextEncoder();
    TextEncoder(const TextEncoder&) = delete;
    TextEncoder& operator=(const TextEncoder&) = delete;

    // False when iconv knows no conversion into the codeset; ASCII then passes as it is and
    // every other character is '?'.
    bool CanConvert() const;

    // The glyphs of a Shift-JIS text. A character the encoding lacks becomes '?', a control
    // character a space. Widths follow the locale's wcwidth, else the Shift-JIS byte count
    // (a double-byte character is a wide one).
    std::vector<Glyph> Glyphs(const std::string& sjis) const;

private:
    void* cd; // iconv_t, or (iconv_t)-1
};

// The cells a row of glyphs takes.
int WidthOf(const std::vector<Glyph>& glyphs);

} // namespace platform::terminal
