#include "platform/ddraw/virtual_display.h"

#include <utility>

#include "platform/ddraw/ddraw_display.h"

namespace standin::driver {

using standin::ddraw::TheDisplayWorld;

IDirectDraw7* CreateVirtualDirectDraw() {
    return standin::ddraw::CreateDisplay();
}
int FlipToGDISurfaceCount() {
    return TheDisplayWorld().flips;
}
void SetFlipToGDISurfaceResult(HRESULT result) {
    TheDisplayWorld().flipResult = result;
}
void OnFlipToGDISurface(std::function<void()> observer) {
    TheDisplayWorld().onFlip = std::move(observer);
}
int LiveDirectDrawObjects() {
    return TheDisplayWorld().live;
}
int DirectDrawLeaksAtLastReset() {
    return TheDisplayWorld().leakedAtLastReset;
}

} // namespace standin::driver
