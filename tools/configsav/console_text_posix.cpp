// Shift-JIS to UTF-16 with iconv; the terminal's encoding is UTF-8.
#include <iconv.h>

#include "tools/configsav/console_text.h"

std::u16string ShiftJisToUtf16(const std::string& sjis) {
    static iconv_t converter = iconv_open("UTF-16LE", "CP932");
    std::u16string units;
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        for (unsigned char c : sjis)
            units += c < 0x80 ? char16_t(c) : u'?';
        return units;
    }
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(sjis.data());
    std::size_t inLeft = sjis.size();
    while (inLeft > 0) {
        char out[64];
        char* outPtr = out;
        std::size_t outLeft = sizeof out;
        std::size_t done = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
        for (char* p = out; p + 1 < outPtr; p += 2)
            units += char16_t(uint8_t(p[0]) | uint8_t(p[1]) << 8);
        if (done == std::size_t(-1) && outPtr == out) {
            // A byte that starts no Shift-JIS character.
            units += u'?';
            ++in;
            --inLeft;
        }
    }
    return units;
}

std::string ShiftJisToConsole(const std::string& sjis) {
    std::u16string units = ShiftJisToUtf16(sjis);
    std::string utf8;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        if (c < 0x80) {
            utf8 += char(c);
        } else if (c < 0x800) {
            utf8 += char(0xC0 | c >> 6);
            utf8 += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            utf8 += char(0xE0 | c >> 12);
            utf8 += char(0x80 | (c >> 6 & 0x3F));
            utf8 += char(0x80 | (c & 0x3F));
        } else {
            utf8 += char(0xF0 | c >> 18);
            utf8 += char(0x80 | (c >> 12 & 0x3F));
            utf8 += char(0x80 | (c >> 6 & 0x3F));
            utf8 += char(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}
