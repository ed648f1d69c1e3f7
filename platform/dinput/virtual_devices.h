// Test driver: the virtual keyboard and pads behind DirectInput, injected faults, the log
// of DirectInput calls and the objects alive.
//
// The program reaches these devices only through DirectInput, as on Windows:
// - the system keyboard (GUID_SysKeyboard) always exists; its 256-byte state is what
//   GetDeviceState reports, bit 7 set for a key that is down;
// - pads are added by tests, numbered 0, 1, ... in the order they were added (an index is
//   never reused until the platform is reset). EnumDevices(DIDEVTYPE_JOYSTICK) reports the
//   installed pads in that order (only the attached ones with DIEDFL_ATTACHEDONLY), each with
//   the instance GUID PadInstanceGuid(i). A pad reports raw X and Y positions in
//   kPadAxisRawMin..kPadAxisRawMax (centre kPadAxisRawCentre), scaled into the range set with
//   DIPROP_RANGE and rounded to the nearest value, one hat (rgdwPOV[0]: hundredths of a
//   degree clockwise from north, kPadHatCentred when centred, as at the start; hats 1..3
//   always read centred), and 32 button bytes.
// - A pad is polled: GetDeviceState reports what the last Acquire or Poll latched.
// - Detaching a pad makes every device acquired on it lose its access: reads answer
//   DIERR_INPUTLOST until the device is acquired again, and Acquire answers DIERR_NOTFOUND
//   while the pad stays detached. CreateDeviceEx still works on an installed, detached pad.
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
#include <vector>

#include "platform/seam.h"
#include "platform/dinput/dinput_world.h"

namespace standin::driver {

using standin::dinput::DiCall;
using standin::dinput::DiMethod;
using standin::dinput::DiTarget;
using standin::dinput::FaultRepeat;
using standin::dinput::HResultName;
using standin::dinput::kPadAxisRawCentre;
using standin::dinput::kPadAxisRawMax;
using standin::dinput::kPadAxisRawMin;
using standin::dinput::kPadHatCentred;
using standin::dinput::LiveObject;
using standin::dinput::MethodName;

// Keyboard
void SetKeyboardKey(int scanCode, bool down);
void SetKeyboardState(const BYTE (&state)[256]);

// Pads. Misuse (an unknown pad, a button outside 0..31, a raw value outside the raw range)
// is rejected as platform/kernel/hook_misuse.h says.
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

// The calls made while recording (platform/kernel/recording.h) since the last reset or
// ClearDiCalls, in order.
const std::vector<DiCall>& DiCalls();
std::vector<std::string> DiCallTexts();
std::vector<std::string> DiCallTexts(DiMethod method);
void ClearDiCalls();

// DirectInput objects and devices alive now, and those alive at the last reset.
std::vector<LiveObject> LiveDiObjects();
const std::vector<LiveObject>& DiLeaksAtLastReset();

} // namespace standin::driver

namespace standin::dinput {
bool operator==(const LiveObject& a, const LiveObject& b);
std::ostream& operator<<(std::ostream& out, const LiveObject& object);
std::ostream& operator<<(std::ostream& out, const DiTarget& target);
} // namespace standin::dinput
