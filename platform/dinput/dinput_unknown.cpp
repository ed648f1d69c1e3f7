// QueryInterface, AddRef and Release, which the DirectInput object and the devices share.
#include "platform/dinput/dinput_world.h"

namespace platform::dinput {
using driver::DiCall;
using driver::DiMethod;

HRESULT QueryObjectInterface(ObjectState& state, void* self, REFIID offered, REFIID riid,
                             LPVOID* ppvObj) {
    if (RejectStale(state, "QueryInterface"))
        return DIERR_NOTINITIALIZED;
    CallInProgress call = BeginCall(DiMethod::QueryInterface, state.target, [&](DiCall& log) {
        log.text = "QueryInterface(" + GuidName(riid) + ")";
        log.guid = GuidName(riid);
    });
    if (ppvObj == nullptr)
        return EndCall(call, E_POINTER);
    *ppvObj = nullptr;
    if (call.FailsAtOnce())
        return EndCall(call, call.fault);
    if (riid != offered)
        return EndCall(call, E_NOINTERFACE);
    ++state.references;
    *ppvObj = self;
    return EndCall(call, DI_OK);
}

ULONG AddObjectReference(ObjectState& state) {
    if (RejectStale(state, "AddRef"))
        return 0;
    LogCountCall(DiMethod::AddRef, state.target, ++state.references);
    return state.references;
}

bool ReleaseObjectReference(ObjectState& state, ULONG* count) {
    *count = 0;
    if (RejectStale(state, "Release"))
        return false;
    *count = --state.references;
    LogCountCall(DiMethod::Release, state.target, *count);
    if (*count != 0)
        return false;
    UnregisterObject(&state);
    return true;
}

} // namespace platform::dinput
