// Test driver of XInput: the libraries there to load, the controllers at the four user
// indexes and their states, and the count of queries of empty user indexes.
//
// The program reaches these controllers only as on Windows: LoadLibraryA of xinput1_4.dll,
// xinput1_3.dll or xinput9_1_0.dll (all three are there until a test takes one away), then
// GetProcAddress of "XInputGetState" and "XInputGetCapabilities". A user index holds nothing
// until a test connects a gamepad there; a connected gamepad starts with nothing pressed,
// its triggers up and its sticks centred. XInputGetState answers ERROR_DEVICE_NOT_CONNECTED
// for an empty user index, ERROR_BAD_ARGUMENTS for an index past 3, and the packet number
// changes whenever the state does.
//
// On Windows a query of an empty user index is slow (it looks for the device each time):
// the driver counts those queries, so that tests can hold the program to a budget.
//
// ResetPlatform() makes all three libraries present, empties every user index, zeroes the
// counts and keeps the count of references still loaded (XInputLibrariesHeldAtLastReset()):
// no leak, since a program may keep XInput loaded to its end.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform::driver {

enum class XInputLibrary { XInput1_4, XInput1_3, XInput9_1_0 };
const char* XInputLibraryName(XInputLibrary library); // "xinput1_4.dll", ...

// An absent library makes LoadLibraryA answer null with ERROR_MOD_NOT_FOUND.
void SetXInputLibraryPresent(XInputLibrary library, bool present);

// User indexes are 0..3; another is rejected as platform/common/driver_misuse.h says.
void ConnectXInputGamepad(int user);
void DisconnectXInputGamepad(int user);
// wButtons as XINPUT_GAMEPAD holds it (XINPUT_GAMEPAD_A, ...).
void SetXInputButtons(int user, WORD buttons);
void SetXInputTriggers(int user, BYTE left, BYTE right);
void SetXInputThumbs(int user, SHORT leftX, SHORT leftY, SHORT rightX, SHORT rightY);

// Queries (XInputGetState, XInputGetCapabilities) of an empty user index, and of a connected
// one, since the last reset or ClearXInputQueries.
int XInputEmptyQueries();
int XInputConnectedQueries();
void ClearXInputQueries();

// The names LoadLibraryA was asked for, in order, since the last reset; and the XInput
// libraries loaded now (LoadLibraryA without its FreeLibrary), and at the last reset.
const std::vector<std::string>& LibraryLoadRequests();
int XInputLibrariesHeld();
int XInputLibrariesHeldAtLastReset();

} // namespace platform::driver
