// The DirectDraw stand-in's state: display objects that tests create and the record of
// their FlipToGDISurface calls. The test driver (platform/ddraw/virtual_display.h) uses it.
#pragma once

#include <functional>
#include <vector>

#include "platform/seam.h"

namespace standin::ddraw {

struct DisplayWorld {
    int flips = 0;              // FlipToGDISurface calls since the last reset
    HRESULT flipResult = DD_OK; // what FlipToGDISurface answers
    std::function<void()> onFlip;
    int live = 0; // display objects alive
    int leakedAtLastReset = 0;
};

DisplayWorld& TheDisplayWorld();

// A new display object with one reference.
IDirectDraw7* CreateDisplay();

} // namespace standin::ddraw
