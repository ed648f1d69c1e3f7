// A DirectDraw 7 display object offering what the warning box calls: FlipToGDISurface.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "platform/seam.h"
#include "platform/ddraw/ddraw_driver.h"

#include "platform/common/platform_reset.h"
#include "platform/common/unsupported.h"

namespace standin::ddraw {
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

// Bumped by every reset: an object made before the last reset is stale.
unsigned generation = 0;

class VirtualDisplay;
std::vector<VirtualDisplay*>& Live() {
    static std::vector<VirtualDisplay*> live;
    return live;
}
// Objects alive at a reset: never freed, so the program's stale pointers stay valid.
// Never destroyed, so that they stay reachable until the end.
std::vector<VirtualDisplay*>& Graveyard() {
    static std::vector<VirtualDisplay*>& graveyard = *new std::vector<VirtualDisplay*>;
    return graveyard;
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
        if (madeIn == generation)
            return false;
        std::fprintf(stderr,
                     "standin: DirectDraw: %s called on a display object left over from "
                     "before a platform reset\n",
                     method);
        return true;
    }

    ULONG references = 1;
    unsigned madeIn = generation;
};

void Reset() {
    DisplayWorld& world = TheDisplayWorld();
    if (world.live > 0)
        std::fprintf(stderr,
                     "standin: DirectDraw: %d display object(s) still referenced at reset\n",
                     world.live);
    // Objects still alive are kept (the program may hold them) but answer nothing more.
    int leaked = world.live;
    Graveyard().insert(Graveyard().end(), Live().begin(), Live().end());
    Live().clear();
    world = DisplayWorld();
    world.leakedAtLastReset = leaked;
    ++generation;
}

[[maybe_unused]] const bool registered = RegisterResetHook(Reset);

} // namespace
} // namespace standin::ddraw

namespace standin::driver {

using standin::ddraw::TheDisplayWorld;

IDirectDraw7* CreateVirtualDirectDraw() {
    return new standin::ddraw::VirtualDisplay;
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
