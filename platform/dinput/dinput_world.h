// The virtual input world behind the DirectInput stand-in: the keyboard, the pads, the
// objects alive, injected faults and the call log (kept while recording). The DirectInput
// objects read it; the test driver (platform/dinput/dinput_driver.h) sets it up and
// examines it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/common/platform_reset.h"
#include "platform/dinput/dinput_driver.h"
#include "platform/common/recording.h"

namespace platform::dinput {

// A raw position scaled into the range [lMin, lMax], rounded to the nearest value.
LONG ScaleAxis(LONG raw, LONG lMin, LONG lMax);

struct VirtualPad {
    bool installed = true;
    bool attached = true;
    // What enumeration reports of the pad (PadInstance in dinput_object.cpp).
    GUID instanceGuid{};
    GUID productGuid{};
    std::string productName;
    std::string instanceName;
    std::string devicePath; // DIPROP_GUIDANDPATH's path (DefaultPadDevicePath at first)
    LONG rawX = driver::kPadAxisRawCentre;
    LONG rawY = driver::kPadAxisRawCentre;
    DWORD hat = driver::kPadHatCentred; // hat 0
    BYTE buttons[32] = {};
};

// The bookkeeping every stand-in DirectInput object carries.
struct ObjectState {
    const void* object = nullptr; // the object that carries this record
    driver::DiTarget target;
    bool isDevice = false;
    ULONG references = 1;
    unsigned madeAt = ResetCount(); // stale once the platform is reset
    bool acquired = false;          // devices only
    bool lost = false; // devices only: access lost while acquired, until acquired again
};

struct Fault {
    driver::DiTarget target;
    driver::DiMethod method;
    HRESULT result;
    driver::FaultRepeat repeat;
};

struct World {
    BYTE keyboard[256] = {};
    std::vector<VirtualPad> pads;
    std::vector<int> enumerationOrder; // pads enumerated first, in this order; then the rest
    std::vector<Fault> faults;
    std::vector<driver::DiCall> calls;
    std::vector<ObjectState*> live;
    std::vector<driver::LiveObject> leakedAtLastReset;
};

World& TheWorld();

// Pads
bool PadExists(int pad);
// The identity a pad starts with: the instance GUID {5A1DC0DE-7E57-4D1B-A0B1-0000000000ii},
// the product GUID all pads share, "Virtual Pad" and "Virtual Pad i+1".
GUID DefaultPadInstanceGuid(int pad);
GUID DefaultPadProductGuid();
// "\\?\hid#vid_5a1d&pid_c0de#1&0&0&000i#{4d1e55b2-f16f-11cf-88cb-001111000030}": a HID
// device interface path of no XInput pad.
std::string DefaultPadDevicePath(int pad);
// The pads in the order EnumDevices reports them.
std::vector<int> PadEnumerationOrder();
// The pad whose instance GUID this is, or -1.
int PadFromGuid(REFGUID guid);

// Objects
void RegisterObject(ObjectState* state);
void UnregisterObject(ObjectState* state);
// Reports a call on an object that outlived a platform reset; returns true when stale.
bool RejectStale(const ObjectState& state, const char* method);

// IUnknown as every object answers it: `self` offers the one interface `offered`; the
// calls are logged, and a stale object answers them without a log entry.
HRESULT QueryObjectInterface(ObjectState& state, void* self, REFIID offered, REFIID riid,
                             LPVOID* ppvObj);
ULONG AddObjectReference(ObjectState& state);
// Drops a reference and gives the count Release answers; true when it was the last one:
// the object is unregistered and the caller deletes it.
bool ReleaseObjectReference(ObjectState& state, ULONG* count);

// Faults: takes the fault that applies to this call, if any.
bool TakeFault(const driver::DiTarget& target, driver::DiMethod method, HRESULT* result);

// Call log: appends a call (its text prefixed with the target) and returns its index, so
// that the result can be set when the call ends; calls made inside an enumeration callback
// come after the enumeration.
std::size_t LogCall(driver::DiCall call);
void SetCallResult(std::size_t index, HRESULT result);

// One call in progress: logged while recording, with the fault that applies to it. A
// failure fault means the call does nothing but answer it; a success fault replaces DI_OK
// once the call worked.
struct CallInProgress {
    std::size_t index; // in the log; past its end when the call is not logged
    bool faulted;
    HRESULT fault;

    bool FailsAtOnce() const { return faulted && FAILED(fault); }
};
constexpr std::size_t kNotLogged = std::size_t(-1);

// Takes the fault for the call's target into `result`; `firstTarget`, when given, is asked
// first (CreateDeviceEx asks the device it creates before the DirectInput object).
bool TakeCallFault(driver::DiMethod method, const driver::DiTarget& target,
                   const driver::DiTarget* firstTarget, HRESULT* result);

// Begins a call: takes its fault and, while recording, logs it. `describe(DiCall&)` fills in
// the entry's text and arguments; it runs only while recording, so that with recording off
// a call formats and allocates nothing.
template <typename Describe>
CallInProgress BeginCall(driver::DiMethod method, const driver::DiTarget& target, Describe describe,
                         const driver::DiTarget* firstTarget = nullptr) {
    CallInProgress progress{kNotLogged, false, DI_OK};
    progress.faulted = TakeCallFault(method, target, firstTarget, &progress.fault);
    if (RecordingOn()) {
        driver::DiCall log{method, target};
        describe(log);
        progress.index = LogCall(std::move(log));
    }
    return progress;
}
HRESULT EndCall(const CallInProgress& call, HRESULT result);
// Logs AddRef or Release with the count it returns.
void LogCountCall(driver::DiMethod method, const driver::DiTarget& target, ULONG count);

// Names for the call log.
std::string GuidName(REFGUID guid);
std::string CooperationFlagsName(DWORD flags);
std::string EnumerationFlagsName(DWORD flags);
std::string DeviceTypeName(DWORD type);
std::string DataFormatName(const DIDATAFORMAT* format);
std::string PropertyName(REFGUID property);

// Device objects are made by CreateDeviceEx.
IDirectInputDevice7A* CreateDevice(const driver::DiTarget& target);

} // namespace platform::dinput
