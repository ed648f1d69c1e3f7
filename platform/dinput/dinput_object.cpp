// DirectInputCreateEx and the DirectInput object: device enumeration and creation.
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/dinput/dinput_world.h"
#include "platform/common/unsupported.h"

namespace platform::dinput {
using driver::DiCall;
using driver::DiMethod;
using driver::DiTarget;

namespace {

std::string VersionText(DWORD version) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", unsigned(version));
    return text;
}

DIDEVICEINSTANCEA KeyboardInstance() {
    DIDEVICEINSTANCEA instance{};
    instance.dwSize = sizeof instance;
    instance.guidInstance = GUID_SysKeyboard;
    instance.guidProduct = GUID_SysKeyboard;
    instance.dwDevType = DIDEVTYPE_KEYBOARD | (4 << 8); // enhanced 101/102-key keyboard
    std::strcpy(instance.tszInstanceName, "Keyboard");
    std::strcpy(instance.tszProductName, "Keyboard");
    return instance;
}

DIDEVICEINSTANCEA PadInstance(int pad) {
    DIDEVICEINSTANCEA instance{};
    instance.dwSize = sizeof instance;
    const VirtualPad& record = TheWorld().pads[pad];
    instance.guidInstance = record.instanceGuid;
    instance.guidProduct = record.productGuid;
    instance.dwDevType = DIDEVTYPE_JOYSTICK | (DIDEVTYPEJOYSTICK_GAMEPAD << 8);
    std::snprintf(instance.tszInstanceName, sizeof instance.tszInstanceName, "%s",
                  record.instanceName.c_str());
    std::snprintf(instance.tszProductName, sizeof instance.tszProductName, "%s",
                  record.productName.c_str());
    return instance;
}

class VirtualDirectInput final : public IDirectInput7A {
public:
    VirtualDirectInput() {
        state.target = DiTarget::DirectInput();
        state.object = this;
        RegisterObject(&state);
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, LPVOID* ppvObj) override {
        return QueryObjectInterface(state, this, IID_IDirectInput7A, riid, ppvObj);
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return AddObjectReference(state); }

    ULONG STDMETHODCALLTYPE Release() override {
        ULONG count;
        if (ReleaseObjectReference(state, &count))
            delete this;
        return count;
    }

    HRESULT STDMETHODCALLTYPE EnumDevices(DWORD dwDevType, LPDIENUMDEVICESCALLBACKA lpCallback,
                                          LPVOID pvRef, DWORD dwFlags) override {
        if (RejectStale(state, "EnumDevices"))
            return DIERR_NOTINITIALIZED;
        CallInProgress call = BeginCall(DiMethod::EnumDevices, state.target, [&](DiCall& log) {
            log.text = "EnumDevices(" + DeviceTypeName(dwDevType) + ", " +
                       EnumerationFlagsName(dwFlags) + ")";
        });
        if (call.FailsAtOnce())
            return EndCall(call, call.fault);
        if (lpCallback == nullptr || (dwFlags & ~DWORD(DIEDFL_ATTACHEDONLY | DIEDFL_FORCEFEEDBACK)))
            return EndCall(call, DIERR_INVALIDPARAM);
        if (dwDevType > DIDEVTYPE_JOYSTICK) {
            ReportUnsupported("EnumDevices", "device type " + DeviceTypeName(dwDevType));
            return EndCall(call, DIERR_INVALIDPARAM);
        }

        // The devices present when the enumeration starts, keyboard first, pads in their
        // enumeration order. No virtual device has force feedback, and there is no mouse.
        std::vector<DIDEVICEINSTANCEA> found;
        if ((dwFlags & DIEDFL_FORCEFEEDBACK) == 0) {
            if (dwDevType == 0 || dwDevType == DIDEVTYPE_KEYBOARD)
                found.push_back(KeyboardInstance());
            if (dwDevType == 0 || dwDevType == DIDEVTYPE_JOYSTICK) {
                const std::vector<VirtualPad>& pads = TheWorld().pads;
                for (int pad : PadEnumerationOrder()) {
                    bool wanted = pads[pad].installed &&
                                  (pads[pad].attached || (dwFlags & DIEDFL_ATTACHEDONLY) == 0);
                    if (wanted)
                        found.push_back(PadInstance(pad));
                }
            }
        }
        for (const DIDEVICEINSTANCEA& instance : found)
            if (lpCallback(&instance, pvRef) == DIENUM_STOP)
                break;
        return EndCall(call, DI_OK);
    }

    HRESULT STDMETHODCALLTYPE CreateDeviceEx(REFGUID rguid, REFIID riid, LPVOID* pvOut,
                                             LPUNKNOWN lpUnknownOuter) override {
        if (RejectStale(state, "CreateDeviceEx"))
            return DIERR_NOTINITIALIZED;
        int pad = PadFromGuid(rguid);
        bool keyboard = rguid == GUID_SysKeyboard;
        DiTarget device = keyboard   ? DiTarget::Keyboard()
                          : pad >= 0 ? DiTarget::Pad(pad)
                                     : DiTarget::DirectInput();
        CallInProgress call = BeginCall(
            DiMethod::CreateDeviceEx, state.target,
            [&](DiCall& log) {
                log.text = "CreateDeviceEx(" + GuidName(rguid) + ", " + GuidName(riid) +
                           (lpUnknownOuter ? ", outer)" : ")");
                log.guid = GuidName(rguid);
            },
            &device);
        if (pvOut == nullptr)
            return EndCall(call, E_POINTER);
        *pvOut = nullptr;
        if (call.FailsAtOnce())
            return EndCall(call, call.fault);
        if (riid != IID_IDirectInputDevice7A) {
            ReportUnsupported("CreateDeviceEx", "interface " + GuidName(riid));
            return EndCall(call, DIERR_NOINTERFACE);
        }
        if (lpUnknownOuter != nullptr) {
            ReportUnsupported("CreateDeviceEx", "an outer object");
            return EndCall(call, DIERR_INVALIDPARAM);
        }
        if (!keyboard && (pad < 0 || !TheWorld().pads[pad].installed))
            return EndCall(call, DIERR_DEVICENOTREG);
        *pvOut = CreateDevice(device);
        return EndCall(call, DI_OK);
    }

private:
    ObjectState state;
};

} // namespace
} // namespace platform::dinput

using namespace platform::dinput;

HRESULT WINAPI DirectInputCreateEx(HINSTANCE hinst, DWORD dwVersion, REFIID riidltf, LPVOID* ppvOut,
                                   LPUNKNOWN punkOuter) {
    CallInProgress call =
        BeginCall(DiMethod::DirectInputCreateEx, DiTarget::DirectInput(), [&](DiCall& log) {
            log.text = "DirectInputCreateEx(" + VersionText(dwVersion) + ", " + GuidName(riidltf) +
                       (punkOuter ? ", outer)" : ")");
            log.instance = hinst;
            log.guid = GuidName(riidltf);
        });
    if (ppvOut == nullptr)
        return EndCall(call, E_POINTER);
    *ppvOut = nullptr;
    if (call.FailsAtOnce())
        return EndCall(call, call.fault);
    if (hinst == nullptr)
        return EndCall(call, DIERR_INVALIDPARAM);
    if (dwVersion > 0x0700)
        return EndCall(call, DIERR_OLDDIRECTINPUTVERSION);
    if (riidltf != IID_IDirectInput7A) {
        platform::ReportUnsupported("DirectInputCreateEx", "interface " + GuidName(riidltf));
        return EndCall(call, DIERR_NOINTERFACE);
    }
    if (punkOuter != nullptr) {
        platform::ReportUnsupported("DirectInputCreateEx", "an outer object");
        return EndCall(call, DIERR_INVALIDPARAM);
    }
    *ppvOut = static_cast<IDirectInput7A*>(new VirtualDirectInput);
    return EndCall(call, DI_OK);
}
