// Test driver of DirectInput: the virtual keyboard and pads behind DirectInput, injected faults,
// the log of DirectInput calls and the objects alive.
//
// The program reaches these devices only through DirectInput, as on Windows:
// - the system keyboard (GUID_SysKeyboard) always exists; its 256-byte state is what
//   GetDeviceState reports, bit 7 set for a key that is down;
// - pads are added by tests, numbered 0, 1, ... in the order they were added (an index is
//   never reused until the platform is reset). EnumDevices(DIDEVTYPE_JOYSTICK) reports the
//   installed pads in that order (only the attached ones with DIEDFL_ATTACHEDONLY) unless a
//   test sets another order, each with its identity: at first the instance GUID
//   {5A1DC0DE-7E57-4D1B-A0B1-0000000000ii}, one product GUID for all pads, the product name
//   "Virtual Pad" and the instance name "Virtual Pad i+1". A pad reports raw X and Y positions in
//   kPadAxisRawMin..kPadAxisRawMax (centre kPadAxisRawCentre), scaled into the range set with
//   DIPROP_RANGE and rounded to the nearest value, one hat (rgdwPOV[0]: hundredths of a
//   degree clockwise from north, kPadHatCentred when centred, as at the start; hats 1..3
//   always read centred), and 32 button bytes.
// - A pad is polled: GetDeviceState reports what the last Acquire or Poll latched.
// - Detaching a pad makes every device acquired on it lose its access, as under Wine: reads
//   answer DIERR_INPUTLOST, Acquire answers DIERR_UNPLUGGED while the pad stays detached, and
//   reads after that DIERR_NOTACQUIRED. CreateDeviceEx still works on an installed, detached
//   pad.
//
// Calls are addressed by target: DiTarget::DirectInput() (DirectInputCreateEx and every
// DirectInput object), DiTarget::Keyboard() and DiTarget::Pad(i) (every device created on
// it). A CreateDeviceEx fault addressed to the keyboard or a pad fails the creation of that
// device only; one addressed to the DirectInput object fails any creation.
//
// ResetPlatform() removes every pad, releases every key, clears faults and the call log,
// stops recording, and reports the objects still alive as leaks (DiLeaksAtLastReset(), and
// on stderr); those objects are kept, and any later call on one fails with
// DIERR_NOTINITIALIZED.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace platform::driver {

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
// where i is the pad's index in the order AddPad added pads.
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
std::ostream& operator<<(std::ostream& out, const DiTarget& target);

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
    std::string guid;             // device, interface, property or data format name
    HWND window = nullptr;        // SetCooperativeLevel
    HINSTANCE instance = nullptr; // DirectInputCreateEx
    DIPROPHEADER header{};        // GetProperty, SetProperty
    LONG rangeMin = 0;            // SetProperty(DIPROP_RANGE)
};
// "DI_OK", "DIERR_INPUTLOST", ..., or the value in hex.
std::string HResultName(HRESULT result);

enum class FaultRepeat { Once, Always };

// The position range in which a virtual pad reports its raw axes (DirectInput's default
// range for a joystick axis); a range set with DIPROP_RANGE scales it.
constexpr LONG kPadAxisRawMin = 0;
constexpr LONG kPadAxisRawMax = 65535;
constexpr LONG kPadAxisRawCentre = 32767;

// A hat reports hundredths of a degree clockwise from north; this is its centre.
constexpr DWORD kPadHatCentred = 0xFFFFFFFF;

// A live DirectInput object or device: what it was created on and its reference count.
struct LiveObject {
    DiTarget target;
    ULONG references;
};
bool operator==(const LiveObject& a, const LiveObject& b);
std::ostream& operator<<(std::ostream& out, const LiveObject& object);

// Keyboard
void SetKeyboardKey(int scanCode, bool down);
void SetKeyboardState(const BYTE (&state)[256]);

// Pads. Misuse (an unknown pad, a button outside 0..31, a raw value outside the raw range)
// is rejected as platform/common/driver_misuse.h says.
int AddPad(bool installed = true, bool attached = true);
void AttachPad(int pad);
void DetachPad(int pad);
void SetPadAxes(int pad, LONG rawX, LONG rawY);
// Any value a driver may report: 0..35999, kPadHatCentred, or what some drivers give for
// the centre (0xFFFF) and beyond a full turn.
void SetPadHat(int pad, DWORD value);
void SetPadButton(int pad, int button, bool down); // the byte reads 0x80 or 0
void SetPadButtonByte(int pad, int button, BYTE value);
GUID PadInstanceGuid(int pad);
// A pad's identity as enumeration reports it: its model, and this instance of it (under Wine
// the instance GUID changes each time a pad is plugged in). Names have fewer than MAX_PATH
// characters; two pads never share an instance GUID.
void SetPadProduct(int pad, const GUID& product, const std::string& productName);
void SetPadInstance(int pad, const GUID& instance, const std::string& instanceName);
// The device interface path that DIPROP_GUIDANDPATH reports (ASCII, fewer than MAX_PATH
// characters); at first "\\?\hid#vid_5a1d&pid_c0de#1&0&0&000i#{...}" (i the pad's index in
// hex), the path of a HID pad that XInput does not read. The path of an XInput pad's
// DirectInput view holds "IG_" (Windows writes it in capitals, Wine in small letters).
void SetPadDevicePath(int pad, const std::string& path);
// EnumDevices reports the listed pads first, in this order, then the others in the order
// they were added. ResetPlatform forgets the order.
void SetPadEnumerationOrder(const std::vector<int>& order);
// The raw position that reads as `value` once the axis range is lMin..lMax.
LONG PadAxisRawFor(LONG value, LONG lMin = -100, LONG lMax = 100);

// Every device acquired on the target loses its access (DIERR_INPUTLOST until re-acquired).
void LoseAccess(DiTarget target);

// The next call (Once) or every call (Always) of the method on the target answers `result`.
// A failure code makes the call do nothing else (output pointers are set to null); a success
// code other than DI_OK replaces DI_OK once the call has done its work. Faults given once
// are used before one given always, in the order given. AddRef and Release take no faults.
void InjectFault(DiTarget target, DiMethod method, HRESULT result,
                 FaultRepeat repeat = FaultRepeat::Once);
void ClearFaults();

// The calls made while recording (platform/common/recording.h) since the last reset or
// ClearDiCalls, in order.
const std::vector<DiCall>& DiCalls();
std::vector<std::string> DiCallTexts();
std::vector<std::string> DiCallTexts(DiMethod method);
void ClearDiCalls();

// DirectInput objects and devices alive now, and those alive at the last reset.
std::vector<LiveObject> LiveDiObjects();
const std::vector<LiveObject>& DiLeaksAtLastReset();

} // namespace platform::driver
