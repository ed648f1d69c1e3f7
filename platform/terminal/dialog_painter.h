// Draws the windows shown into a screen buffer: each dialog with its controls at their
// template positions scaled to cells, message boxes centred over it, and a line of help at
// the bottom. The window on top is the active one; the focus is shown in reverse video, the
// default push button with double brackets, edit boxes as underlined fields.
#pragma once

#include <string>
#include <vector>

#include "platform/user/window_view.h"
#include "platform/terminal/screen_buffer.h"
#include "platform/terminal/terminal_text.h"

namespace platform::terminal {

struct ControlPicture {
    ui::WindowView view;
};

struct WindowPicture {
    ui::WindowView view;
    std::vector<ControlPicture> controls; // in template order
};

// The height, in dialog units, of a closed drop-down combo box's field (its template height
// is that of the open list).
const int kComboFieldHeight = 12;

// Paints `windows` (oldest first) over a cleared screen. `note`, when not empty, takes the
// place of the help line. A screen too small to show every window whole shows instead the
// size needed; false then.
bool PaintWindows(ScreenBuffer& screen, const TextEncoder& encoder,
                  const std::vector<WindowPicture>& windows, const std::string& note);

// The help line for the control that has the focus (null: none), fitted to `cols` cells.
std::string HelpLine(const ui::WindowView* focused, int cols);

} // namespace platform::terminal
