// The virtual input world: its state, the object registry, faults, the call log and the
// return to the start state on a platform reset.
#include "platform/dinput/dinput_world.h"

#include <algorithm>
#include <cstdio>

#include "platform/common/platform_reset.h"
#include "platform/common/service_resets.h"

namespace platform::dinput {
using driver::DiCall;
using driver::DiMethod;
using driver::DiTarget;
using driver::FaultRepeat;

World& TheWorld() {
    // Never destroyed: the objects it keeps after a reset stay reachable until the end.
    static World& world = *new World;
    return world;
}

bool PadExists(int pad) {
    return pad >= 0 && pad < int(TheWorld().pads.size());
}

std::vector<int> PadEnumerationOrder() {
    const World& world = TheWorld();
    std::vector<int> order = world.enumerationOrder;
    for (int pad = 0; pad < int(world.pads.size()); ++pad)
        if (std::find(order.begin(), order.end(), pad) == order.end())
            order.push_back(pad);
    return order;
}

void RegisterObject(ObjectState* state) {
    TheWorld().live.push_back(state);
}

void UnregisterObject(ObjectState* state) {
    std::vector<ObjectState*>& live = TheWorld().live;
    live.erase(std::remove(live.begin(), live.end(), state), live.end());
}

bool RejectStale(const ObjectState& state, const char* method) {
    if (!IsStale(state.madeAt))
        return false;
    ReportStaleCall(method, "a " + TargetName(state.target) + " object");
    return true;
}

bool TakeFault(const DiTarget& target, DiMethod method, HRESULT* result) {
    std::vector<Fault>& faults = TheWorld().faults;
    // Faults given once are used first, in the order they were given.
    for (int pass = 0; pass < 2; ++pass) {
        FaultRepeat repeat = pass == 0 ? FaultRepeat::Once : FaultRepeat::Always;
        for (auto it = faults.begin(); it != faults.end(); ++it) {
            if (it->target != target || it->method != method || it->repeat != repeat)
                continue;
            *result = it->result;
            if (repeat == FaultRepeat::Once)
                faults.erase(it);
            return true;
        }
    }
    return false;
}

std::size_t LogCall(DiCall call) {
    call.text = TargetName(call.target) + ": " + call.text;
    TheWorld().calls.push_back(std::move(call));
    return TheWorld().calls.size() - 1;
}

void SetCallResult(std::size_t index, HRESULT result) {
    if (index < TheWorld().calls.size())
        TheWorld().calls[index].result = result;
}

bool TakeCallFault(DiMethod method, const DiTarget& target, const DiTarget* firstTarget,
                   HRESULT* result) {
    if (TheWorld().faults.empty())
        return false;
    return (firstTarget != nullptr && TakeFault(*firstTarget, method, result)) ||
           TakeFault(target, method, result);
}

HRESULT EndCall(const CallInProgress& call, HRESULT result) {
    if (call.faulted && result == DI_OK)
        result = call.fault;
    SetCallResult(call.index, result);
    return result;
}

void LogCountCall(DiMethod method, const DiTarget& target, ULONG count) {
    if (!RecordingOn())
        return;
    DiCall call{method, target, std::string(MethodName(method)) + "()"};
    call.result = HRESULT(count);
    LogCall(std::move(call));
}

void ResetDirectInput() {
    World& world = TheWorld();
    world.leakedAtLastReset.clear();
    for (ObjectState* state : world.live) {
        world.leakedAtLastReset.push_back({state->target, state->references});
        std::fprintf(stderr, "platform: DirectInput %s object still referenced at reset (%u)\n",
                     TargetName(state->target).c_str(), unsigned(state->references));
        KeepPastReset(state->object);
    }
    world.live.clear();
    std::fill(std::begin(world.keyboard), std::end(world.keyboard), BYTE(0));
    world.pads.clear();
    world.enumerationOrder.clear();
    world.faults.clear();
    world.calls.clear();
}
} // namespace platform::dinput
