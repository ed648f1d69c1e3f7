#include "platform/terminal/cell_layout.h"

#include <algorithm>
#include <cmath>

namespace platform::terminal {
namespace {

int Cell(double units, double unitsPerCell) {
    return int(std::lround(units / unitsPerCell));
}

} // namespace

bool FitScale(int cx, int cy, int cols, int rows, CellScale& scale) {
    double colUnits = cols > 0 ? double(cx) / cols : kCoarsestColUnits + 1;
    double rowUnits = rows > 0 ? double(cy) / rows : kCoarsestRowUnits + 1;
    scale.colUnits = std::max(kFinestColUnits, colUnits);
    scale.rowUnits = std::max(kFinestRowUnits, rowUnits);
    bool fits = scale.colUnits <= kCoarsestColUnits && scale.rowUnits <= kCoarsestRowUnits;
    if (!fits)
        scale = CellScale{kCoarsestColUnits, kCoarsestRowUnits};
    return fits;
}

CellRect CellsOf(const CellScale& scale, int x, int y, int cx, int cy) {
    CellRect rect;
    rect.col = Cell(x, scale.colUnits);
    rect.row = Cell(y, scale.rowUnits);
    rect.cols = std::max(1, Cell(x + cx, scale.colUnits) - rect.col);
    rect.rows = std::max(1, Cell(y + cy, scale.rowUnits) - rect.row);
    return rect;
}

int LineRowOf(const CellScale& scale, int y, int height) {
    return Cell(y + height / 2.0, scale.rowUnits);
}

int MinimumCols(int cx) {
    return int(std::ceil(cx / kCoarsestColUnits));
}
int MinimumRows(int cy) {
    return int(std::ceil(cy / kCoarsestRowUnits));
}

int FirstVisibleTab(const std::vector<int>& widths, int selected, int available) {
    int count = int(widths.size());
    if (selected < 0 || selected >= count)
        return 0;
    // Start at the first tab; move on only as far as needed to bring the selected one in.
    int first = 0;
    for (;;) {
        int used = 0;
        for (int i = first; i <= selected; ++i)
            used += widths[std::size_t(i)];
        if (used <= available || first == selected)
            return first;
        ++first;
    }
}

} // namespace platform::terminal
