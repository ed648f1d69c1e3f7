#include "platform/terminal/screen_buffer.h"

namespace platform::terminal {
namespace {

bool IsBlank(const Cell& cell) {
    return cell.bytes == " " && cell.style == kPlain && !cell.bLineDrawing;
}

std::string StyleSequence(unsigned style) {
    std::string sequence = "\x1b[0";
    if (style & kBold)
        sequence += ";1";
    if (style & kDim)
        sequence += ";2";
    if (style & kUnderline)
        sequence += ";4";
    if (style & kReverse)
        sequence += ";7";
    return sequence + "m";
}

char PlainGraphic(char graphic) {
    switch (graphic) {
    case kLineHorizontal:
        return '-';
    case kLineVertical:
        return '|';
    default:
        return '+';
    }
}

} // namespace

ScreenBuffer::ScreenBuffer(int cols, int rows)
    : cols(cols > 0 ? cols : 0), rows(rows > 0 ? rows : 0),
      cells(std::size_t(this->cols) * std::size_t(this->rows)) {}

void ScreenBuffer::Clear() {
    for (Cell& cell : cells)
        cell = Cell();
}

const Cell& ScreenBuffer::At(int col, int row) const {
    return cells[std::size_t(row) * std::size_t(cols) + std::size_t(col)];
}

void ScreenBuffer::Set(int col, int row, const Cell& cell) {
    if (col < 0 || row < 0 || col >= cols || row >= rows)
        return;
    Cell& target = cells[std::size_t(row) * std::size_t(cols) + std::size_t(col)];
    // Overwriting half of a wide glyph blanks its other half.
    if (target.bytes.empty() && col > 0)
        cells[std::size_t(row) * std::size_t(cols) + std::size_t(col - 1)] = Cell();
    if (!target.bytes.empty() && col + 1 < cols && At(col + 1, row).bytes.empty())
        cells[std::size_t(row) * std::size_t(cols) + std::size_t(col + 1)] = Cell();
    target = cell;
}

int ScreenBuffer::Put(int col, int row, const std::vector<Glyph>& glyphs, unsigned style,
                      int limit) {
    if (limit > cols)
        limit = cols;
    if (row < 0 || row >= rows)
        return col; // a row off the screen: nothing of it shows
    for (const Glyph& glyph : glyphs) {
        if (col < 0) {
            col += glyph.width;
            continue;
        }
        if (col + glyph.width > limit)
            break;
        Cell cell;
        cell.bytes = glyph.bytes;
        cell.style = style;
        Set(col, row, cell);
        if (glyph.width == 2) {
            Cell second;
            second.bytes.clear();
            second.style = style;
            // Set() must not take the glyph just written for a broken one.
            Cell& target = cells[std::size_t(row) * std::size_t(cols) + std::size_t(col + 1)];
            if (!target.bytes.empty() && col + 2 < cols && At(col + 2, row).bytes.empty())
                cells[std::size_t(row) * std::size_t(cols) + std::size_t(col + 2)] = Cell();
            target = second;
        }
        col += glyph.width;
    }
    return col;
}

int ScreenBuffer::PutAscii(int col, int row, const std::string& text, unsigned style, int limit) {
    std::vector<Glyph> glyphs;
    for (char c : text)
        glyphs.push_back({std::string(1, c), 1});
    return Put(col, row, glyphs, style, limit);
}

void ScreenBuffer::PutLine(int col, int row, char graphic, unsigned style) {
    Cell cell;
    cell.bytes.assign(1, graphic);
    cell.style = style;
    cell.bLineDrawing = true;
    Set(col, row, cell);
}

void ScreenBuffer::Fill(int col, int row, int count, unsigned style) {
    for (int i = 0; i < count; ++i) {
        Cell cell;
        cell.style = style;
        Set(col + i, row, cell);
    }
}

void ScreenBuffer::Box(int col, int row, int boxCols, int boxRows, unsigned style) {
    if (boxCols < 2 || boxRows < 2)
        return;
    int right = col + boxCols - 1;
    int bottom = row + boxRows - 1;
    for (int c = col + 1; c < right; ++c) {
        PutLine(c, row, kLineHorizontal, style);
        PutLine(c, bottom, kLineHorizontal, style);
    }
    for (int r = row + 1; r < bottom; ++r) {
        PutLine(col, r, kLineVertical, style);
        PutLine(right, r, kLineVertical, style);
    }
    PutLine(col, row, kCornerTopLeft, style);
    PutLine(right, row, kCornerTopRight, style);
    PutLine(col, bottom, kCornerBottomLeft, style);
    PutLine(right, bottom, kCornerBottomRight, style);
}

void ScreenBuffer::AddStyle(int col, int row, int count, unsigned style) {
    for (int c = col; c < col + count; ++c)
        if (c >= 0 && row >= 0 && c < cols && row < rows)
            cells[std::size_t(row) * std::size_t(cols) + std::size_t(c)].style |= style;
}

std::string ScreenBuffer::RowText(int row) const {
    std::string text;
    for (int col = 0; col < cols; ++col) {
        const Cell& cell = At(col, row);
        if (cell.bLineDrawing)
            text += PlainGraphic(cell.bytes[0]);
        else
            text += cell.bytes;
    }
    return text;
}

std::string Repaint(const ScreenBuffer* shown, const ScreenBuffer& next) {
    std::string out;
    for (int row = 0; row < next.Rows(); ++row) {
        bool same =
            shown != nullptr && shown->Cols() == next.Cols() && shown->Rows() == next.Rows();
        for (int col = 0; same && col < next.Cols(); ++col)
            same = shown->At(col, row) == next.At(col, row);
        if (same)
            continue;
        int end = next.Cols();
        while (end > 0 && IsBlank(next.At(end - 1, row)))
            --end;
        out += "\x1b[" + std::to_string(row + 1) + ";1H\x1b[0m";
        unsigned style = kPlain;
        bool lineDrawing = false;
        for (int col = 0; col < end; ++col) {
            const Cell& cell = next.At(col, row);
            if (cell.bytes.empty())
                continue; // the second cell of a wide glyph
            if (cell.style != style) {
                out += StyleSequence(cell.style);
                style = cell.style;
            }
            if (cell.bLineDrawing != lineDrawing) {
                out += cell.bLineDrawing ? "\x1b(0" : "\x1b(B";
                lineDrawing = cell.bLineDrawing;
            }
            out += cell.bytes;
        }
        if (lineDrawing)
            out += "\x1b(B";
        out += "\x1b[0m";
        // The cursor stays on the last column once it is written: erasing from there would
        // take that cell away again.
        if (end < next.Cols())
            out += "\x1b[K";
    }
    return out;
}

} // namespace platform::terminal
