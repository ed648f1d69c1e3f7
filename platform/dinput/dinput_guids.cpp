// The GUIDs, property identifiers and predefined data formats of DirectInput 7, and the
// identities of the virtual pads.
#include <cstdio>
#include <string>

#include "platform/dinput/dinput_world.h"
#include "platform/common/driver_misuse.h"

// Documented values.
const GUID GUID_SysKeyboard = {
    0x6F1D2B61, 0xD5A0, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
const GUID GUID_SysMouse = {
    0x6F1D2B60, 0xD5A0, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
const GUID IID_IDirectInput7A = {
    0x9A4CB684, 0x236D, 0x11D3, {0x8E, 0x9D, 0x00, 0xC0, 0x4F, 0x68, 0x44, 0xAE}};
const GUID IID_IDirectInputDevice7A = {
    0x57D7C6BC, 0x2356, 0x11D3, {0x8E, 0x9D, 0x00, 0xC0, 0x4F, 0x68, 0x44, 0xAE}};

// Windows passes property identifiers as small integers cast to GUID pointers; here they
// are objects of their own, compared by address in the same way.
const GUID STANDIN_DIPROP_AXISMODE = {2, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
const GUID STANDIN_DIPROP_RANGE = {4, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
const GUID STANDIN_DIPROP_GUIDANDPATH = {12, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

// The predefined formats are recognised by identity; the stand-in takes no custom format.
// The keyboard's object list is left out; the joystick's says where each object of the
// record lies (a null GUID takes any object of the type).
namespace {

constexpr DWORD kJoystickObjectCount = 8 + 4 + 32; // axes and sliders, hats, buttons

struct JoystickObjects {
    DIOBJECTDATAFORMAT object[kJoystickObjectCount];
};

constexpr JoystickObjects ListJoystickObjects() {
    JoystickObjects list{};
    DWORD n = 0;
    for (DWORD axis = 0; axis < 8; ++axis)
        list.object[n++] = {nullptr, 4 * axis, DIDFT_AXIS | DIDFT_ANYINSTANCE | DIDFT_OPTIONAL, 0};
    for (DWORD hat = 0; hat < 4; ++hat)
        list.object[n++] = {nullptr, DIJOFS_POV(hat),
                            DIDFT_POV | DIDFT_ANYINSTANCE | DIDFT_OPTIONAL, 0};
    for (DWORD button = 0; button < 32; ++button)
        list.object[n++] = {nullptr, DIJOFS_BUTTON(button),
                            DIDFT_BUTTON | DIDFT_ANYINSTANCE | DIDFT_OPTIONAL, 0};
    return list;
}

JoystickObjects joystickObjects = ListJoystickObjects();

} // namespace

const DIDATAFORMAT c_dfDIKeyboard = {
    sizeof(DIDATAFORMAT), sizeof(DIOBJECTDATAFORMAT), DIDF_RELAXIS, 256, 0, nullptr};
const DIDATAFORMAT c_dfDIJoystick = {sizeof(DIDATAFORMAT), sizeof(DIOBJECTDATAFORMAT),
                                     DIDF_ABSAXIS,         sizeof(DIJOYSTATE),
                                     kJoystickObjectCount, joystickObjects.object};

namespace platform::dinput {

GUID DefaultPadInstanceGuid(int pad) {
    GUID guid = {0x5A1DC0DE, 0x7E57, 0x4D1B, {0xA0, 0xB1, 0, 0, 0, 0, 0, 0}};
    guid.Data4[6] = BYTE(pad >> 8);
    guid.Data4[7] = BYTE(pad);
    return guid;
}

GUID DefaultPadProductGuid() {
    return {0x5A1DC0DE, 0x7E57, 0x4D1B, {0xA0, 0xB1, 0x50, 0x41, 0x44, 0x00, 0x00, 0x00}};
}

std::string DefaultPadDevicePath(int pad) {
    char path[96];
    std::snprintf(path, sizeof path,
                  "\\\\?\\hid#vid_5a1d&pid_c0de#1&0&0&%04x#{4d1e55b2-f16f-11cf-88cb-001111000030}",
                  unsigned(pad));
    return path;
}

int PadFromGuid(REFGUID guid) {
    for (int pad = 0; pad < int(TheWorld().pads.size()); ++pad)
        if (guid == TheWorld().pads[pad].instanceGuid)
            return pad;
    return -1;
}

} // namespace platform::dinput
