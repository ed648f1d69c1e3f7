// DirectDraw 7: only what the warning box calls on the application's display object.
#pragma once

#include "win_types.h"

#define DD_OK S_OK

struct IDirectDraw7 {
    virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, LPVOID* ppvObj) = 0;
    virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
    virtual ULONG STDMETHODCALLTYPE Release() = 0;
    virtual HRESULT STDMETHODCALLTYPE FlipToGDISurface() = 0;

protected:
    ~IDirectDraw7() = default;
};
