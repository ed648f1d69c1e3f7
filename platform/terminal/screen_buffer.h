// What the terminal shows, as a grid of cells, and the bytes that bring the terminal from one
// grid to the next. Frames and lines are drawn with the DEC special graphics set, which every
// VT100-compatible terminal has and which takes one cell whatever the encoding.
#pragma once

#include <string>
#include <vector>

#include "platform/terminal/terminal_text.h"

namespace platform::terminal {

enum CellStyle : unsigned {
    kPlain = 0,
    kBold = 1,
    kReverse = 2,
    kUnderline = 4,
    kDim = 8,
};

// DEC special graphics characters.
const char kLineHorizontal = 'q';
const char kLineVertical = 'x';
const char kCornerTopLeft = 'l';
const char kCornerTopRight = 'k';
const char kCornerBottomLeft = 'm';
const char kCornerBottomRight = 'j';

struct Cell {
    std::string bytes = " "; // empty for the second cell of a wide glyph
    unsigned style = kPlain;
    bool bLineDrawing = false; // `bytes` is a DEC special graphics character
    bool operator==(const Cell& other) const {
        return bytes == other.bytes && style == other.style && bLineDrawing == other.bLineDrawing;
    }
    bool operator!=(const Cell& other) const { return !(*this == other); }
};

class ScreenBuffer {
public:
    ScreenBuffer(int cols = 0, int rows = 0);
    int Cols() const { return cols; }
    int Rows() const { return rows; }

    void Clear();
    // Writes glyphs from (col, row) on, up to (not including) column `limit`; a wide glyph
    // that does not fit is left out, and so is a row off the screen. Returns the column after
    // the last glyph written.
    int Put(int col, int row, const std::vector<Glyph>& glyphs, unsigned style, int limit);
    int PutAscii(int col, int row, const std::string& text, unsigned style, int limit);
    void PutLine(int col, int row, char graphic, unsigned style = kPlain);
    void Fill(int col, int row, int count, unsigned style); // spaces
    void Box(int col, int row, int cols, int rows, unsigned style = kPlain);
    // Adds a style to cells already drawn.
    void AddStyle(int col, int row, int count, unsigned style);

    const Cell& At(int col, int row) const;
    // A row as text (line drawing as '-', '|' and '+'), for tests and messages.
    std::string RowText(int row) const;

private:
    void Set(int col, int row, const Cell& cell);
    int cols, rows;
    std::vector<Cell> cells;
};

// The bytes that make a terminal that shows `shown` show `next` (of the same size); every
// row that differs is written again. With `shown` null, the whole screen is written.
std::string Repaint(const ScreenBuffer* shown, const ScreenBuffer& next);

} // namespace platform::terminal
