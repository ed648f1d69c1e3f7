// Texts in the sources are UTF-8 and compiled to Shift-JIS (code page 932).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/platform.h"

namespace {

std::string Hex(const char* text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (!out.empty())
            out += ' ';
        out += digits[*p >> 4];
        out += digits[*p & 15];
    }
    return out;
}

TEST(TextEncoding, LiteralsAreShiftJis) {
    EXPECT_EQ(Hex("↑"), "81 AA");
    EXPECT_EQ(Hex("↓"), "81 AB");
    EXPECT_EQ(Hex("←"), "81 A9");
    EXPECT_EQ(Hex("→"), "81 A8");
    EXPECT_EQ(Hex("かな"), "82 A9 82 C8");
    EXPECT_EQ(Hex("変換"), "95 CF 8A B7");
    EXPECT_EQ(Hex("無変換"), "96 B3 95 CF 8A B7");
    EXPECT_EQ(Hex("半角/全角"), "94 BC 8A 70 2F 91 53 8A 70");
    EXPECT_EQ(Hex("ｷｬﾝｾﾙ"), "B7 AC DD BE D9"); // half-width katakana: one byte each
}

// "↑", half-width "ｷ", "変" and "A" as code page 932 bytes, and their UTF-16 units.
const char kShiftJis[] = "\x81\xAA\xB7\x95\xCF\x41";
const WCHAR kUtf16[] = {0x2191, 0xFF77, 0x5909, 0x0041, 0};

TEST(TextEncoding, CodePage932ConvertsToUtf16) {
    WCHAR wide[8];
    std::memset(wide, 0xEE, sizeof wide);
    EXPECT_EQ(MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, kShiftJis, -1, wide, 8), 5);
    EXPECT_EQ(std::memcmp(wide, kUtf16, sizeof kUtf16), 0);
    EXPECT_EQ(MultiByteToWideChar(932, 0, kShiftJis, -1, nullptr, 0), 5); // the size, zero included
    EXPECT_EQ(MultiByteToWideChar(932, 0, kShiftJis, 2, wide, 8), 1);     // "↑" alone, no zero
    EXPECT_EQ(wide[0], 0x2191);
}

TEST(TextEncoding, CodePage932RefusesWhatItCannotConvert) {
    struct Case {
        const char* bytes;
        int size;
        int room;
        DWORD error;
    };
    const Case cases[] = {
        {kShiftJis, -1, 4, ERROR_INSUFFICIENT_BUFFER}, // five units with the zero
        {"\x81", 1, 8, ERROR_NO_UNICODE_TRANSLATION},  // a lead byte without its trail byte
        {"\x81\x20", 2, 8, ERROR_NO_UNICODE_TRANSLATION},
        {kShiftJis, 0, 8, ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        WCHAR wide[8];
        SetLastError(0);
        EXPECT_EQ(MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, c.bytes, c.size, wide, c.room), 0)
            << c.size << " bytes, room for " << c.room;
        EXPECT_EQ(GetLastError(), c.error) << c.size << " bytes, room for " << c.room;
    }
}

} // namespace
