// The windows shown, as the painter takes them.
#pragma once

#include <vector>

#include "platform/terminal/dialog_painter.h"

namespace platform::terminal {

// Every top-level window with its controls, oldest window first.
std::vector<WindowPicture> PictureWindows();

} // namespace platform::terminal
