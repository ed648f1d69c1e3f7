#include "platform/terminal/screen_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::terminal::Glyph;
using platform::terminal::kReverse;
using platform::terminal::Repaint;
using platform::terminal::ScreenBuffer;

const Glyph kWide{"\xe5\x88\x9d", 2}; // 初 in UTF-8

TEST(ScreenBuffer, AGlyphOverHalfOfAWideOneBlanksItsOtherHalf) {
    ScreenBuffer screen(6, 1);
    screen.Put(0, 0, {kWide, kWide}, 0, 6); // cells 0-1 and 2-3
    screen.PutAscii(1, 0, "a", 0, 6);       // over the second half of the first
    screen.PutAscii(2, 0, "b", 0, 6);       // over the first half of the second
    EXPECT_EQ(screen.RowText(0), " ab   ");
}

TEST(ScreenBuffer, TextStopsAtItsLimitAndAWideGlyphThatWouldCrossItIsLeftOut) {
    ScreenBuffer screen(6, 1);
    int end = screen.Put(0, 0, {{"x", 1}, kWide, kWide}, 0, 4);
    EXPECT_EQ(end, 3);
    EXPECT_EQ(screen.RowText(0), "x\xe5\x88\x9d   ");
}

TEST(ScreenBuffer, TextOnARowOffTheScreenIsLeftOutWithoutTouchingTheRowsThere) {
    ScreenBuffer screen(4, 2);
    for (int row : {-1, 2, 3})
        screen.Put(0, row, {kWide, kWide}, 0, 4);
    EXPECT_EQ(screen.RowText(0), "    ");
    EXPECT_EQ(screen.RowText(1), "    ");
}

TEST(Repaint, WritesOnlyTheRowsThatChanged) {
    ScreenBuffer shown(10, 3);
    shown.PutAscii(0, 0, "first", 0, 10);
    ScreenBuffer next = shown;
    EXPECT_EQ(Repaint(&shown, next), "");
    next.PutAscii(0, 2, "third", kReverse, 10);
    std::string bytes = Repaint(&shown, next);
    EXPECT_NE(bytes.find("\x1b[3;1H"), std::string::npos);
    EXPECT_EQ(bytes.find("\x1b[1;1H"), std::string::npos);
    EXPECT_EQ(bytes.find("\x1b[2;1H"), std::string::npos);
    EXPECT_NE(bytes.find("\x1b[0;7mthird"), std::string::npos);
}

TEST(Repaint, ARowWrittenToTheLastColumnIsNotErasedAfterwards) {
    // The cursor stays on the last column, so erasing to the end of the line would take
    // that cell away.
    ScreenBuffer next(4, 2);
    next.PutAscii(0, 0, "abcd", 0, 4);
    next.PutAscii(0, 1, "ab", 0, 4);
    std::string bytes = Repaint(nullptr, next);
    std::size_t second = bytes.find("\x1b[2;1H");
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(bytes.substr(0, second).find("\x1b[K"), std::string::npos);
    EXPECT_NE(bytes.find("\x1b[K", second), std::string::npos);
}

TEST(Repaint, LinesAreDrawnWithTheSpecialGraphicsSetAndTextWithoutIt) {
    ScreenBuffer next(4, 3);
    next.Box(0, 0, 4, 3);
    next.PutAscii(1, 1, "ok", 0, 3);
    EXPECT_EQ(next.RowText(0), "+--+");
    std::string bytes = Repaint(nullptr, next);
    EXPECT_NE(bytes.find("\x1b(0x\x1b(Bok\x1b(0x\x1b(B"), std::string::npos);
}

} // namespace
