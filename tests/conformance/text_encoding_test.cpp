// Texts in the sources are UTF-8 and compiled to Shift-JIS (code page 932).
#include <gtest/gtest.h>

#include <string>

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

} // namespace
