// Names of targets, methods, GUIDs, flags and results, as the call log writes them.
#include <cstdio>

#include "platform/dinput/dinput_world.h"

namespace platform::dinput {
namespace {

std::string Hex(DWORD value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", unsigned(value));
    return text;
}

// Joins the names of the bits set in flags with " | ", with any unnamed rest in hex.
struct FlagName {
    DWORD bit;
    const char* name;
};
template <std::size_t N> std::string JoinFlags(DWORD flags, const FlagName (&names)[N]) {
    if (flags == 0)
        return "0";
    std::string text;
    for (const FlagName& flag : names) {
        if ((flags & flag.bit) == 0)
            continue;
        if (!text.empty())
            text += " | ";
        text += flag.name;
        flags &= ~flag.bit;
    }
    if (flags != 0)
        text += (text.empty() ? "" : " | ") + Hex(flags);
    return text;
}

} // namespace

std::string GuidName(REFGUID guid) {
    if (guid == GUID_SysKeyboard)
        return "GUID_SysKeyboard";
    if (guid == GUID_SysMouse)
        return "GUID_SysMouse";
    if (guid == IID_IDirectInput7A)
        return "IID_IDirectInput7A";
    if (guid == IID_IDirectInputDevice7A)
        return "IID_IDirectInputDevice7A";
    int pad = PadFromGuid(guid);
    if (pad >= 0)
        return "pad " + std::to_string(pad);
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  unsigned(guid.Data1), unsigned(guid.Data2), unsigned(guid.Data3), guid.Data4[0],
                  guid.Data4[1], guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5],
                  guid.Data4[6], guid.Data4[7]);
    return text;
}

std::string PropertyName(REFGUID property) {
    if (&property == &DIPROP_RANGE)
        return "DIPROP_RANGE";
    if (&property == &DIPROP_AXISMODE)
        return "DIPROP_AXISMODE";
    if (&property == &DIPROP_GUIDANDPATH)
        return "DIPROP_GUIDANDPATH";
    return "property " + GuidName(property);
}

std::string CooperationFlagsName(DWORD flags) {
    static const FlagName names[] = {{DISCL_EXCLUSIVE, "DISCL_EXCLUSIVE"},
                                     {DISCL_NONEXCLUSIVE, "DISCL_NONEXCLUSIVE"},
                                     {DISCL_FOREGROUND, "DISCL_FOREGROUND"},
                                     {DISCL_BACKGROUND, "DISCL_BACKGROUND"},
                                     {DISCL_NOWINKEY, "DISCL_NOWINKEY"}};
    return JoinFlags(flags, names);
}

std::string EnumerationFlagsName(DWORD flags) {
    static const FlagName names[] = {{DIEDFL_ATTACHEDONLY, "DIEDFL_ATTACHEDONLY"},
                                     {DIEDFL_FORCEFEEDBACK, "DIEDFL_FORCEFEEDBACK"}};
    return flags == DIEDFL_ALLDEVICES ? "DIEDFL_ALLDEVICES" : JoinFlags(flags, names);
}

std::string DeviceTypeName(DWORD type) {
    switch (type) {
    case 0:
        return "0";
    case DIDEVTYPE_DEVICE:
        return "DIDEVTYPE_DEVICE";
    case DIDEVTYPE_MOUSE:
        return "DIDEVTYPE_MOUSE";
    case DIDEVTYPE_KEYBOARD:
        return "DIDEVTYPE_KEYBOARD";
    case DIDEVTYPE_JOYSTICK:
        return "DIDEVTYPE_JOYSTICK";
    }
    return Hex(type);
}

std::string DataFormatName(const DIDATAFORMAT* format) {
    if (format == &c_dfDIKeyboard)
        return "c_dfDIKeyboard";
    if (format == &c_dfDIJoystick)
        return "c_dfDIJoystick";
    if (format == nullptr)
        return "null";
    return "a format of " + std::to_string(format->dwDataSize) + " bytes";
}

} // namespace platform::dinput

namespace platform::driver {

const char* MethodName(DiMethod method) {
    switch (method) {
    case DiMethod::DirectInputCreateEx:
        return "DirectInputCreateEx";
    case DiMethod::QueryInterface:
        return "QueryInterface";
    case DiMethod::AddRef:
        return "AddRef";
    case DiMethod::Release:
        return "Release";
    case DiMethod::EnumDevices:
        return "EnumDevices";
    case DiMethod::CreateDeviceEx:
        return "CreateDeviceEx";
    case DiMethod::GetProperty:
        return "GetProperty";
    case DiMethod::SetProperty:
        return "SetProperty";
    case DiMethod::Acquire:
        return "Acquire";
    case DiMethod::Unacquire:
        return "Unacquire";
    case DiMethod::GetDeviceState:
        return "GetDeviceState";
    case DiMethod::SetDataFormat:
        return "SetDataFormat";
    case DiMethod::SetCooperativeLevel:
        return "SetCooperativeLevel";
    case DiMethod::Poll:
        return "Poll";
    }
    return "?";
}

std::string TargetName(const DiTarget& target) {
    switch (target.kind) {
    case DiTarget::Kind::DirectInput:
        return "the DirectInput object";
    case DiTarget::Kind::Keyboard:
        return "keyboard";
    case DiTarget::Kind::Pad:
        return "pad " + std::to_string(target.pad);
    }
    return "?";
}

std::string HResultName(HRESULT result) {
    switch (result) {
    case DI_OK:
        return "DI_OK";
    case S_FALSE:
        return "S_FALSE";
    case DI_POLLEDDEVICE:
        return "DI_POLLEDDEVICE";
    case DIERR_INPUTLOST:
        return "DIERR_INPUTLOST";
    case DIERR_NOTACQUIRED:
        return "DIERR_NOTACQUIRED";
    case DIERR_NOTINITIALIZED:
        return "DIERR_NOTINITIALIZED";
    case DIERR_ACQUIRED:
        return "DIERR_ACQUIRED";
    case DIERR_OTHERAPPHASPRIO:
        return "DIERR_OTHERAPPHASPRIO";
    case DIERR_INVALIDPARAM:
        return "DIERR_INVALIDPARAM";
    case DIERR_NOINTERFACE:
        return "DIERR_NOINTERFACE";
    case DIERR_GENERIC:
        return "DIERR_GENERIC";
    case DIERR_OUTOFMEMORY:
        return "DIERR_OUTOFMEMORY";
    case DIERR_UNSUPPORTED:
        return "DIERR_UNSUPPORTED";
    case DIERR_DEVICENOTREG:
        return "DIERR_DEVICENOTREG";
    case DIERR_OLDDIRECTINPUTVERSION:
        return "DIERR_OLDDIRECTINPUTVERSION";
    case DIERR_BETADIRECTINPUTVERSION:
        return "DIERR_BETADIRECTINPUTVERSION";
    case DIERR_NOTFOUND:
        return "DIERR_NOTFOUND";
    case E_POINTER:
        return "E_POINTER";
    case E_HANDLE:
        return "E_HANDLE";
    }
    return dinput::Hex(DWORD(result));
}

} // namespace platform::driver
