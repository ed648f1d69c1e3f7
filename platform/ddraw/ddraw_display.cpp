// A DirectDraw 7 display object offering what the warning box calls: FlipToGDISurface.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/ddraw/ddraw_driver.h"

#include "platform/common/platform_reset.h"
#include "platform/common/service_resets.h"
#include "platform/common/unsupported.h"

namespace platform::ddraw {
namespace {

struct DisplayWorld {
    int flips = 0;              // FlipToGDISurface calls since the last reset
    HRESULT flipResult = DD_OK; // what FlipToGDISurface answers
    std::function<void()> onFlip;
    int live = 0; // display objects alive
    int leakedAtLastReset = 0;
};

DisplayWorld& TheDisplayWorld() {
    static DisplayWorld world;
    return world;
}

class VirtualDisplay;
std::vector<VirtualDisplay*>& Live() {
    static std::vector<VirtualDisplay*> live;
    return live;
}

class VirtualDisplay final : public IDirectDraw7 {
public:
    VirtualDisplay() {
        Live().push_back(this);
        ++TheDisplayWorld().live;
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, LPVOID* ppvObj) override {
        if (ppvObj != nullptr)
            *ppvObj = nullptr;
        if (Stale("QueryInterface"))
            return E_FAIL;
        ReportUnsupported("IDirectDraw7::QueryInterface", "any interface");
        return E_NOINTERFACE;
    }

    ULONG STDMETHODCALLTYPE AddRef() override {
        if (Stale("AddRef"))
            return 0;
        return ++references;
    }

    ULONG STDMETHODCALLTYPE Release() override {
        if (Stale("Release"))
            return 0;
        ULONG count = --references;
        if (count == 0) {
            Live().erase(std::find(Live().begin(), Live().end(), this));
            --TheDisplayWorld().live;
            delete this;
        }
        return count;
    }

    HRESULT STDMETHODCALLTYPE FlipToGDISurface() override {
        if (Stale("FlipToGDISurface"))
            return E_FAIL;
        DisplayWorld& world = TheDisplayWorld();
        ++world.flips;
        if (world.onFlip)
            world.onFlip();
        return world.flipResult;
    }

private:
    bool Stale(const char* method) const {
        if (!IsStale(madeAt))
            return false;
        ReportStaleCall(method, "a DirectDraw display object");
        return true;
    }

    ULONG references = 1;
    unsigned madeAt = ResetCount();
};

} // namespace

void ResetDirectDraw() {
    DisplayWorld& world = TheDisplayWorld();
    if (world.live > 0)
        std::fprintf(stderr,
                     "platform: DirectDraw: %d display object(s) still referenced at reset\n",
                     world.live);
    // Objects still alive are kept (the program may hold them) but answer nothing more.
    int leaked = world.live;
    for (VirtualDisplay* display : Live())
        KeepPastReset(display);
    Live().clear();
    world = DisplayWorld();
    world.leakedAtLastReset = leaked;
}

} // namespace platform::ddraw

namespace platform::driver {

using platform::ddraw::TheDisplayWorld;

IDirectDraw7* CreateVirtualDirectDraw() {
    return new platform::ddraw::VirtualDisplay;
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

} // namespace platform::driver
