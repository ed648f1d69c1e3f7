#include "platform/dinput/dinput_driver.h"

#include <algorithm>
#include <string>

#include "platform/dinput/dinput_world.h"
#include "platform/common/driver_misuse.h"

namespace platform::driver {
namespace {

using platform::dinput::TheWorld;
using platform::dinput::VirtualPad;

VirtualPad& PadAt(int pad) {
    if (!platform::dinput::PadExists(pad))
        RejectDriverMisuse("virtual devices", "no virtual pad " + std::to_string(pad));
    return TheWorld().pads[pad];
}

BYTE& ButtonAt(int pad, int button) {
    if (button < 0 || button >= 32)
        RejectDriverMisuse("virtual devices",
                           "a pad has buttons 0..31, not " + std::to_string(button));
    return PadAt(pad).buttons[button];
}

// DirectInput's names hold at most MAX_PATH - 1 characters.
const std::string& CheckedName(const std::string& name) {
    if (name.size() >= MAX_PATH)
        RejectDriverMisuse("virtual devices", "a device name has fewer than MAX_PATH characters");
    return name;
}

LONG CheckedRaw(LONG raw) {
    if (raw < kPadAxisRawMin || raw > kPadAxisRawMax)
        RejectDriverMisuse("virtual devices",
                           "raw axis position out of range: " + std::to_string(raw));
    return raw;
}

} // namespace

void SetKeyboardKey(int scanCode, bool down) {
    if (scanCode < 0 || scanCode > 255)
        RejectDriverMisuse("virtual devices",
                           "scan codes are 0..255, not " + std::to_string(scanCode));
    TheWorld().keyboard[scanCode] = down ? 0x80 : 0x00;
}

void SetKeyboardState(const BYTE (&state)[256]) {
    std::copy(std::begin(state), std::end(state), std::begin(TheWorld().keyboard));
}

int AddPad(bool installed, bool attached) {
    int index = int(TheWorld().pads.size());
    VirtualPad pad;
    pad.installed = installed;
    pad.attached = attached;
    pad.instanceGuid = platform::dinput::DefaultPadInstanceGuid(index);
    pad.productGuid = platform::dinput::DefaultPadProductGuid();
    pad.productName = "Virtual Pad";
    pad.instanceName = "Virtual Pad " + std::to_string(index + 1);
    TheWorld().pads.push_back(pad);
    return index;
}

void SetPadProduct(int pad, const GUID& product, const std::string& productName) {
    VirtualPad& record = PadAt(pad);
    record.productGuid = product;
    record.productName = CheckedName(productName);
}

void SetPadInstance(int pad, const GUID& instance, const std::string& instanceName) {
    VirtualPad& record = PadAt(pad);
    int owner = platform::dinput::PadFromGuid(instance);
    if (owner >= 0 && owner != pad)
        RejectDriverMisuse("virtual devices",
                           "pad " + std::to_string(owner) + " already has that instance GUID");
    record.instanceGuid = instance;
    record.instanceName = CheckedName(instanceName);
}

void SetPadEnumerationOrder(const std::vector<int>& order) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        PadAt(order[i]);
        if (std::find(order.begin(), order.begin() + i, order[i]) != order.begin() + i)
            RejectDriverMisuse("virtual devices",
                               "pad " + std::to_string(order[i]) + " is listed twice");
    }
    TheWorld().enumerationOrder = order;
}

void AttachPad(int pad) {
    PadAt(pad).attached = true;
}

void DetachPad(int pad) {
    PadAt(pad).attached = false;
    LoseAccess(DiTarget::Pad(pad));
}

void SetPadAxes(int pad, LONG rawX, LONG rawY) {
    VirtualPad& record = PadAt(pad);
    record.rawX = CheckedRaw(rawX);
    record.rawY = CheckedRaw(rawY);
}

void SetPadHat(int pad, DWORD value) {
    PadAt(pad).hat = value;
}

void SetPadButton(int pad, int button, bool down) {
    ButtonAt(pad, button) = down ? 0x80 : 0x00;
}

void SetPadButtonByte(int pad, int button, BYTE value) {
    ButtonAt(pad, button) = value;
}

GUID PadInstanceGuid(int pad) {
    return PadAt(pad).instanceGuid;
}

LONG PadAxisRawFor(LONG value, LONG lMin, LONG lMax) {
    using platform::dinput::ScaleAxis;
    if (lMin >= lMax || value < lMin || value > lMax)
        RejectDriverMisuse("virtual devices", "no raw position reads as " + std::to_string(value));
    // The lowest raw position that scales to at least `value`: scaling is monotonic.
    LONG low = kPadAxisRawMin, high = kPadAxisRawMax;
    while (low < high) {
        LONG middle = low + (high - low) / 2;
        if (ScaleAxis(middle, lMin, lMax) < value)
            low = middle + 1;
        else
            high = middle;
    }
    if (ScaleAxis(low, lMin, lMax) != value)
        RejectDriverMisuse("virtual devices", "no raw position reads as " + std::to_string(value));
    return low;
}

void LoseAccess(DiTarget target) {
    for (platform::dinput::ObjectState* state : TheWorld().live) {
        if (state->isDevice && state->target == target && state->acquired) {
            state->acquired = false;
            state->lost = true;
        }
    }
}

void InjectFault(DiTarget target, DiMethod method, HRESULT result, FaultRepeat repeat) {
    if (method == DiMethod::AddRef || method == DiMethod::Release)
        RejectDriverMisuse("virtual devices",
                           "AddRef and Release answer counts and take no faults");
    TheWorld().faults.push_back({target, method, result, repeat});
}

void ClearFaults() {
    TheWorld().faults.clear();
}

const std::vector<DiCall>& DiCalls() {
    return TheWorld().calls;
}

std::vector<std::string> DiCallTexts() {
    std::vector<std::string> texts;
    for (const DiCall& call : TheWorld().calls)
        texts.push_back(call.text);
    return texts;
}

std::vector<std::string> DiCallTexts(DiMethod method) {
    std::vector<std::string> texts;
    for (const DiCall& call : TheWorld().calls)
        if (call.method == method)
            texts.push_back(call.text);
    return texts;
}

void ClearDiCalls() {
    TheWorld().calls.clear();
}

std::vector<LiveObject> LiveDiObjects() {
    std::vector<LiveObject> objects;
    for (const platform::dinput::ObjectState* state : TheWorld().live)
        objects.push_back({state->target, state->references});
    return objects;
}

const std::vector<LiveObject>& DiLeaksAtLastReset() {
    return TheWorld().leakedAtLastReset;
}

bool operator==(const LiveObject& a, const LiveObject& b) {
    return a.target == b.target && a.references == b.references;
}

std::ostream& operator<<(std::ostream& out, const LiveObject& object) {
    return out << TargetName(object.target) << " (" << object.references << " references)";
}

std::ostream& operator<<(std::ostream& out, const DiTarget& target) {
    return out << TargetName(target);
}

} // namespace platform::driver
