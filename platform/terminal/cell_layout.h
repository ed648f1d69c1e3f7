// Dialog units to character cells. A half-width character is 4 dialog units wide and 8 high
// by definition, but templates are sized for a proportional font, whose characters are
// narrower than a terminal's cells: a full-width character (2 cells) takes about 6 units.
// So a cell stands for 3 units across, up to 3.1 in a terminal a little narrower (coarser,
// texts no longer fit their controls: a 40-unit edit box holds 13 characters), and 5 to 8
// units down, as fine as the terminal's size allows.
#pragma once

#include <vector>

namespace platform::terminal {

struct CellScale {
    double colUnits; // dialog units per column
    double rowUnits; // dialog units per row
};

struct CellRect {
    int col, row;   // the top-left cell
    int cols, rows; // at least 1 each
};

const double kFinestColUnits = 3.0;
const double kCoarsestColUnits = 3.1;
const double kFinestRowUnits = 5.0;
const double kCoarsestRowUnits = 8.0;

// The finest scale at which `cx` × `cy` dialog units fit into `cols` × `rows` cells; false
// (and the coarsest scale) when even that does not fit.
bool FitScale(int cx, int cy, int cols, int rows, CellScale& scale);

// The cells that a rectangle in dialog units covers.
CellRect CellsOf(const CellScale& scale, int x, int y, int cx, int cy);

// The row that holds a one-line control's text: the one across its middle.
int LineRowOf(const CellScale& scale, int y, int height);

// The cells needed for `cx` × `cy` dialog units at the coarsest scale.
int MinimumCols(int cx);
int MinimumRows(int cy);

// Which tabs a strip of `available` cells shows: from `first` on, as many as fit, chosen so
// that the selected tab (or, with none, the first one) is among them. `widths` are the cells
// each tab takes.
int FirstVisibleTab(const std::vector<int>& widths, int selected, int available);

} // namespace platform::terminal
