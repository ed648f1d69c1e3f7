// The virtual input world behind the DirectInput stand-in: the keyboard, the pads, the
// objects alive, injected faults and the call log (kept while recording). The DirectInput
// objects read it; the test driver (platform/dinput/virtual_devices.h) sets it up and
// examines it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/seam.h"
#include "platform/kernel/recording.h"

namespace standin::dinput {

// The methods a fault can be injected into and the call log names. AddRef and Release
// answer reference counts, not results, so they are logged but cannot be faulted.
enum class DiMethod {
    DirectInputCreateEx,
    QueryInterface,
    AddRef,
    Release,
    EnumDevices,
    CreateDeviceEx,
    GetProperty,
    SetProperty,
    Acquire,
    Unacquire,
    GetDeviceState,
    SetDataFormat,
    SetCooperativeLevel,
    Poll,
};
const char* MethodName(DiMethod method);

// What a call is addressed to: the DirectInput object (every one created), the system
// keyboard (every device created on it) or virtual pad i (every device created on it),
// where i is the pad's index in the order the driver added pads.
struct DiTarget {
    enum class Kind { DirectInput, Keyboard, Pad };
    Kind kind;
    int pad;

    static DiTarget DirectInput() { return {Kind::DirectInput, -1}; }
    static DiTarget Keyboard() { return {Kind::Keyboard, -1}; }
    static DiTarget Pad(int index) { return {Kind::Pad, index}; }
    bool operator==(const DiTarget& other) const { return kind == other.kind && pad == other.pad; }
    bool operator!=(const DiTarget& other) const { return !(*this == other); }
};
// "the DirectInput object", "keyboard", "pad 1".
std::string TargetName(const DiTarget& target);

// One call as the program made it. `text` reads like "pad 0: SetProperty(DIPROP_RANGE,
// size 24, header 16, obj DIJOFS_X, DIPH_BYOFFSET, min -100, max 100)"; the result is kept
// apart (for AddRef and Release it is the reference count the call returned).
struct DiCall {
    DiCall(DiMethod method, DiTarget target, std::string text = std::string())
        : method(method), target(target), text(std::move(text)) {}

    DiMethod method;
    DiTarget target;
    std::string text;
    HRESULT result = DI_OK;
    // Arguments, where the method has them.
    std::string guid;                // device, interface, property or data format name
    DWORD flags = 0;                 // cooperation or enumeration flags, or the version
    DWORD deviceType = 0;            // EnumDevices
    HWND window = nullptr;           // SetCooperativeLevel
    HINSTANCE instance = nullptr;    // DirectInputCreateEx
    DWORD size = 0;                  // GetDeviceState size, data format size
    DIPROPHEADER header{};           // GetProperty, SetProperty
    LONG rangeMin = 0, rangeMax = 0; // DIPROP_RANGE
    DWORD value = 0;                 // DIPROPDWORD
};

enum class FaultRepeat { Once, Always };

// The position range in which a virtual pad reports its raw axes (DirectInput's default
// range for a joystick axis); a range set with DIPROP_RANGE scales it.
constexpr LONG kPadAxisRawMin = 0;
constexpr LONG kPadAxisRawMax = 65535;
constexpr LONG kPadAxisRawCentre = 32767;

// A hat reports hundredths of a degree clockwise from north; this is its centre.
constexpr DWORD kPadHatCentred = 0xFFFFFFFF;

// A raw position scaled into the range [lMin, lMax], rounded to the nearest value.
LONG ScaleAxis(LONG raw, LONG lMin, LONG lMax);

struct VirtualPad {
    bool installed = true;
    bool attached = true;
    LONG rawX = kPadAxisRawCentre;
    LONG rawY = kPadAxisRawCentre;
    DWORD hat = kPadHatCentred; // hat 0
    BYTE buttons[32] = {};
};

// A live stand-in object, as the driver reports it.
struct LiveObject {
    DiTarget target;
    ULONG references;
};

// The bookkeeping every stand-in DirectInput object carries.
struct ObjectState {
    const void* object = nullptr; // the object that carries this record
    DiTarget target;
    bool isDevice = false;
    ULONG references = 1;
    bool stale = false;    // outlived a platform reset
    bool acquired = false; // devices only
    bool lost = false;     // devices only: access lost while acquired, until acquired again
};

struct Fault {
    DiTarget target;
    DiMethod method;
    HRESULT result;
    FaultRepeat repeat;
};

struct World {
    BYTE keyboard[256] = {};
    std::vector<VirtualPad> pads;
    std::vector<Fault> faults;
    std::vector<DiCall> calls;
    std::vector<ObjectState*> live;
    std::vector<LiveObject> leakedAtLastReset;
    // Objects alive at a reset: never freed, so the program's stale pointers stay valid.
    std::vector<const void*> graveyard;
};

World& TheWorld();

// Pads
bool PadExists(int pad);
GUID PadInstanceGuid(int pad);
GUID PadProductGuid();
// The pad whose instance GUID this is, or -1.
int PadFromGuid(REFGUID guid);

// Objects
void RegisterObject(ObjectState* state);
void UnregisterObject(ObjectState* state);
// Every acquired device on the target loses its access.
void LoseAccess(const DiTarget& target);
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
bool TakeFault(const DiTarget& target, DiMethod method, HRESULT* result);

// Call log: appends a call (its text prefixed with the target) and returns its index, so
// that the result can be set when the call ends; calls made inside an enumeration callback
// come after the enumeration.
std::size_t LogCall(DiCall call);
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
bool TakeCallFault(DiMethod method, const DiTarget& target, const DiTarget* firstTarget,
                   HRESULT* result);

// Begins a call: takes its fault and, while recording, logs it. `describe(DiCall&)` fills in
// the entry's text and arguments; it runs only while recording, so that with recording off
// a call formats and allocates nothing.
template <typename Describe>
CallInProgress BeginCall(DiMethod method, const DiTarget& target, Describe describe,
                         const DiTarget* firstTarget = nullptr) {
    CallInProgress progress{kNotLogged, false, DI_OK};
    progress.faulted = TakeCallFault(method, target, firstTarget, &progress.fault);
    if (RecordingOn()) {
        DiCall log{method, target};
        describe(log);
        progress.index = LogCall(std::move(log));
    }
    return progress;
}
HRESULT EndCall(const CallInProgress& call, HRESULT result);
// Logs AddRef or Release with the count it returns.
void LogCountCall(DiMethod method, const DiTarget& target, ULONG count);

// Names for the call log.
std::string GuidName(REFGUID guid);
std::string HResultName(HRESULT result);
std::string CooperationFlagsName(DWORD flags);
std::string EnumerationFlagsName(DWORD flags);
std::string DeviceTypeName(DWORD type);
std::string DataFormatName(const DIDATAFORMAT* format);
std::string PropertyName(REFGUID property);

// Device objects are made by CreateDeviceEx.
IDirectInputDevice7A* CreateDevice(const DiTarget& target);

} // namespace standin::dinput
