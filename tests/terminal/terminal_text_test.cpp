#include "platform/terminal/terminal_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

using platform::terminal::Glyph;
using platform::terminal::TextEncoder;

// Widths come from the locale, as they do for the terminal: these cases run in C.UTF-8.
class TerminalText : public ::testing::Test {
protected:
    void SetUp() override {
        previous = std::setlocale(LC_CTYPE, nullptr);
        ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    }
    void TearDown() override { std::setlocale(LC_CTYPE, previous.c_str()); }

    static std::string Bytes(const std::vector<Glyph>& glyphs) {
        std::string bytes;
        for (const Glyph& glyph : glyphs)
            bytes += glyph.bytes + "|";
        return bytes;
    }
    static std::vector<int> Widths(const std::vector<Glyph>& glyphs) {
        std::vector<int> widths;
        for (const Glyph& glyph : glyphs)
            widths.push_back(glyph.width);
        return widths;
    }

    std::string previous;
};

TEST_F(TerminalText, ShiftJisBecomesOneGlyphPerCharacterInTheTerminalsEncoding) {
    TextEncoder utf8("UTF-8");
    struct {
        std::string sjis;
        std::string bytes;
        std::vector<int> widths;
    } cases[] = {
        {"初期化", "\xe5\x88\x9d|\xe6\x9c\x9f|\xe5\x8c\x96|", {2, 2, 2}},
        {"ｷｬﾝ", "\xef\xbd\xb7|\xef\xbd\xac|\xef\xbe\x9d|", {1, 1, 1}}, // half-width katakana
        {"↑1", "\xe2\x86\x91|1|", {1, 1}},                             // an ambiguous-width arrow
        {"a\nb", "a| |b|", {1, 1, 1}},                                 // control characters
        {"\x81", "?|", {1}},                                           // a lead byte alone
    };
    for (const auto& c : cases) {
        std::vector<Glyph> glyphs = utf8.Glyphs(c.sjis);
        EXPECT_EQ(Bytes(glyphs), c.bytes);
        EXPECT_EQ(Widths(glyphs), c.widths) << c.bytes;
    }
}

TEST_F(TerminalText, OtherEncodingsGetTheirOwnBytesOrAQuestionMark) {
    TextEncoder eucJp("EUC-JP");
    EXPECT_EQ(Bytes(eucJp.Glyphs("初")), "\xbd\xe9|");
    EXPECT_EQ(Widths(eucJp.Glyphs("初")), std::vector<int>{2}); // the byte count, not the locale's

    TextEncoder ascii("ANSI_X3.4-1968");
    EXPECT_TRUE(ascii.CanConvert());
    EXPECT_EQ(Bytes(ascii.Glyphs("OK初")), "O|K|?|");

    TextEncoder unknown("NO-SUCH-CODESET");
    EXPECT_FALSE(unknown.CanConvert());
    EXPECT_EQ(Bytes(unknown.Glyphs("OK初")), "O|K|?|");
}

} // namespace
