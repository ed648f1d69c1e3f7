// Test driver of DirectDraw: display objects for AppState.pDirectDraw, and the record of their
// FlipToGDISurface calls. Display objects alive at a platform reset are reported as leaks
// (DirectDrawLeaksAtLastReset, and on stderr); any later call on one fails.
#pragma once

#include <functional>

#include "platform/platform.h"

namespace platform::driver {

// A new display object with one reference; Release frees it.
IDirectDraw7* CreateVirtualDirectDraw();

// FlipToGDISurface calls on every display object since the last reset.
int FlipToGDISurfaceCount();
// What FlipToGDISurface answers (DD_OK unless set).
void SetFlipToGDISurfaceResult(HRESULT result);
// Runs inside every FlipToGDISurface call, e.g. to see what has happened before it.
void OnFlipToGDISurface(std::function<void()> observer);

int LiveDirectDrawObjects();
int DirectDrawLeaksAtLastReset();

} // namespace platform::driver
