// The DirectInput devices: the system keyboard and the virtual pads.
//
// A pad is a polled device: GetDeviceState reports the position latched by the last
// Acquire or Poll. A device on a pad that is detached (or no longer installed) loses its
// access if it was acquired, answers DIERR_INPUTLOST on reads, and cannot be acquired
// (DIERR_UNPLUGGED, after which reads answer DIERR_NOTACQUIRED) until the pad is attached
// again, as under Wine. The window
// given to SetCooperativeLevel is taken to be in the foreground at all times.
#include <cstdio>
#include <cstring>

#include "platform/dinput/dinput_world.h"
#include "platform/common/unsupported.h"

namespace platform::dinput {
using driver::DiCall;
using driver::DiMethod;
using driver::DiTarget;
using driver::kPadAxisRawMax;
using driver::kPadAxisRawMin;
using driver::kPadHatCentred;

LONG ScaleAxis(LONG raw, LONG lMin, LONG lMax) {
    if (raw < kPadAxisRawMin)
        raw = kPadAxisRawMin;
    if (raw > kPadAxisRawMax)
        raw = kPadAxisRawMax;
    const long long span = kPadAxisRawMax - kPadAxisRawMin;
    long long scaled = (long long)(raw - kPadAxisRawMin) * ((long long)lMax - lMin) + span / 2;
    return LONG(lMin + scaled / span);
}

namespace {

const DWORD kAxisOffsets[2] = {DIJOFS_X, DIJOFS_Y};

std::string ObjectText(const DIPROPHEADER& header) {
    if (header.dwHow == DIPH_BYOFFSET && header.dwObj == DIJOFS_X)
        return "DIJOFS_X";
    if (header.dwHow == DIPH_BYOFFSET && header.dwObj == DIJOFS_Y)
        return "DIJOFS_Y";
    return std::to_string(header.dwObj);
}

std::string HowText(DWORD how) {
    switch (how) {
    case DIPH_DEVICE:
        return "DIPH_DEVICE";
    case DIPH_BYOFFSET:
        return "DIPH_BYOFFSET";
    case DIPH_BYID:
        return "DIPH_BYID";
    }
    return std::to_string(how);
}

std::string WindowText(HWND window) {
    if (window == nullptr)
        return "null";
    char text[24];
    std::snprintf(text, sizeof text, "%p", static_cast<void*>(window));
    return text;
}

// The device setup class of HID devices, which DIPROP_GUIDANDPATH reports for a pad.
constexpr GUID kHidClassGuid = {
    0x745A17A0, 0x74D3, 0x11D0, {0xB6, 0xFE, 0x00, 0xA0, 0xC9, 0x0F, 0x57, 0xDA}};

// A property header a device can read: present, with the header size of this version.
bool ValidHeader(const DIPROPHEADER* header) {
    return header != nullptr && header->dwHeaderSize == sizeof(DIPROPHEADER);
}

// A DIPROPDWORD addressed to the whole device.
bool DeviceDword(const DIPROPHEADER& header) {
    return header.dwSize == sizeof(DIPROPDWORD) && header.dwHow == DIPH_DEVICE && header.dwObj == 0;
}

// The log entry of GetProperty or SetProperty; a set adds the value it gives.
void DescribeProperty(DiCall& call, REFGUID property, const DIPROPHEADER* header) {
    const DiMethod method = call.method;
    call.text = std::string(MethodName(method)) + "(" + PropertyName(property);
    call.guid = PropertyName(property);
    if (header == nullptr) {
        call.text += ", null)";
        return;
    }
    call.header = *header;
    call.text += ", size " + std::to_string(header->dwSize) + ", header " +
                 std::to_string(header->dwHeaderSize) + ", obj " + ObjectText(*header) + ", " +
                 HowText(header->dwHow);
    if (method == DiMethod::SetProperty) {
        if (&property == &DIPROP_RANGE && header->dwSize >= sizeof(DIPROPRANGE)) {
            const DIPROPRANGE* range = reinterpret_cast<const DIPROPRANGE*>(header);
            call.rangeMin = range->lMin;
            call.text +=
                ", min " + std::to_string(range->lMin) + ", max " + std::to_string(range->lMax);
        } else if (&property != &DIPROP_RANGE && header->dwSize >= sizeof(DIPROPDWORD)) {
            DWORD value = reinterpret_cast<const DIPROPDWORD*>(header)->dwData;
            if (&property == &DIPROP_AXISMODE)
                call.text += value == DIPROPAXISMODE_ABS   ? ", DIPROPAXISMODE_ABS"
                             : value == DIPROPAXISMODE_REL ? ", DIPROPAXISMODE_REL"
                                                           : ", " + std::to_string(value);
            else
                call.text += ", " + std::to_string(value);
        }
    }
    call.text += ")";
}

class VirtualDevice final : public IDirectInputDevice7A {
public:
    explicit VirtualDevice(const DiTarget& target) {
        state.target = target;
        state.isDevice = true;
        state.object = this;
        RegisterObject(&state);
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, LPVOID* ppvObj) override {
        return QueryObjectInterface(state, this, IID_IDirectInputDevice7A, riid, ppvObj);
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return AddObjectReference(state); }

    ULONG STDMETHODCALLTYPE Release() override {
        ULONG count;
        if (ReleaseObjectReference(state, &count))
            delete this;
        return count;
    }

    HRESULT STDMETHODCALLTYPE GetProperty(REFGUID rguidProp, LPDIPROPHEADER pdiph) override {
        if (RejectStale(state, "GetProperty"))
            return DIERR_NOTINITIALIZED;
        CallInProgress call = BeginCall(DiMethod::GetProperty, state.target, [&](DiCall& log) {
            DescribeProperty(log, rguidProp, pdiph);
        });
        if (call.FailsAtOnce())
            return EndCall(call, call.fault);
        if (!ValidHeader(pdiph))
            return EndCall(call, DIERR_INVALIDPARAM);
        if (&rguidProp == &DIPROP_RANGE && IsPad()) {
            if (pdiph->dwSize != sizeof(DIPROPRANGE) || pdiph->dwHow != DIPH_BYOFFSET)
                return EndCall(call, DIERR_INVALIDPARAM);
            int axis = AxisAt(pdiph->dwObj);
            if (axis < 0)
                return EndCall(call, DIERR_OBJECTNOTFOUND);
            DIPROPRANGE* range = reinterpret_cast<DIPROPRANGE*>(pdiph);
            range->lMin = rangeMin[axis];
            range->lMax = rangeMax[axis];
            return EndCall(call, DI_OK);
        }
        if (&rguidProp == &DIPROP_AXISMODE && IsPad()) {
            if (!DeviceDword(*pdiph))
                return EndCall(call, DIERR_INVALIDPARAM);
            reinterpret_cast<DIPROPDWORD*>(pdiph)->dwData = DIPROPAXISMODE_ABS;
            return EndCall(call, DI_OK);
        }
        if (&rguidProp == &DIPROP_GUIDANDPATH && IsPad()) {
            if (pdiph->dwSize != sizeof(DIPROPGUIDANDPATH) || pdiph->dwHow != DIPH_DEVICE ||
                pdiph->dwObj != 0)
                return EndCall(call, DIERR_INVALIDPARAM);
            DIPROPGUIDANDPATH* property = reinterpret_cast<DIPROPGUIDANDPATH*>(pdiph);
            property->guidClass = kHidClassGuid;
            const std::string& path = TheWorld().pads[state.target.pad].devicePath;
            std::size_t i = 0;
            for (; i < path.size(); ++i)
                property->wszPath[i] = WCHAR(static_cast<unsigned char>(path[i]));
            property->wszPath[i] = 0;
            return EndCall(call, DI_OK);
        }
        ReportUnsupported("GetProperty",
                          PropertyName(rguidProp) + " on " + TargetName(state.target));
        return EndCall(call, DIERR_UNSUPPORTED);
    }

    HRESULT STDMETHODCALLTYPE SetProperty(REFGUID rguidProp, LPCDIPROPHEADER pdiph) override {
        if (RejectStale(state, "SetProperty"))
            return DIERR_NOTINITIALIZED;
        CallInProgress call = BeginCall(DiMethod::SetProperty, state.target, [&](DiCall& log) {
            DescribeProperty(log, rguidProp, pdiph);
        });
        if (call.FailsAtOnce())
            return EndCall(call, call.fault);
        if (!ValidHeader(pdiph))
            return EndCall(call, DIERR_INVALIDPARAM);
        if (&rguidProp == &DIPROP_RANGE && IsPad()) {
            const DIPROPRANGE* range = reinterpret_cast<const DIPROPRANGE*>(pdiph);
            if (pdiph->dwSize != sizeof(DIPROPRANGE) || range->lMin >= range->lMax)
                return EndCall(call, DIERR_INVALIDPARAM);
            if (pdiph->dwHow == DIPH_DEVICE) {
                if (pdiph->dwObj != 0)
                    return EndCall(call, DIERR_INVALIDPARAM);
                for (int axis = 0; axis < 2; ++axis)
                    SetRange(axis, *range);
                return EndCall(call, DI_OK);
            }
            if (pdiph->dwHow != DIPH_BYOFFSET) {
                ReportUnsupported("SetProperty",
                                  "DIPROP_RANGE addressed by " + HowText(pdiph->dwHow));
                return EndCall(call, DIERR_UNSUPPORTED);
            }
            int axis = AxisAt(pdiph->dwObj);
            if (axis < 0)
                return EndCall(call, DIERR_OBJECTNOTFOUND);
            SetRange(axis, *range);
            return EndCall(call, DI_OK);
        }
        if (&rguidProp == &DIPROP_AXISMODE && IsPad()) {
            if (!DeviceDword(*pdiph))
                return EndCall(call, DIERR_INVALIDPARAM);
            DWORD mode = reinterpret_cast<const DIPROPDWORD*>(pdiph)->dwData;
            if (mode == DIPROPAXISMODE_ABS)
                return EndCall(call, DI_OK);
            if (mode != DIPROPAXISMODE_REL)
                return EndCall(call, DIERR_INVALIDPARAM);
            ReportUnsupported("SetProperty", "relative axis mode");
            return EndCall(call, DIERR_UNSUPPORTED);
        }
        ReportUnsupported("SetProperty",
                          PropertyName(rguidProp) + " on " + TargetName(state.target));
        return EndCall(call, DIERR_UNSUPPORTED);
    }

    HRESULT STDMETHODCALLTYPE Acquire() override {
        if (RejectStale(state, "Acquire"))
            return DIERR_NOTINITIALIZED;
        CallInProgress call =
            BeginCall(DiMethod::Acquire, state.target, [](DiCall& log) { log.text = "Acquire()"; });
        if (call.FailsAtOnce())
            return EndCall(call, call.fault);
        if (format == nullptr)
            return EndCall(call, DIERR_INVALIDPARAM);
        if (state.acquired)
            return EndCall(call, DI_NOEFFECT);
        // As under Wine: the failed Acquire leaves the device simply not acquired.
        if (!Present()) {
            state.lost = false;
            return EndCall(call, DIERR_UNPLUGGED);
        }
        state.acquired = true;
        state.lost = false;
        Latch();
        return EndCall(call, DI_OK);
    }

    HRESULT STDMETHODCALLTYPE Unacquire() override {
        if (RejectStale(state, "Unacquire"))
            return DIERR_NOTINITIALIZED;
        CallInProgress call = BeginCall(DiMethod::Unacquire, state.target,
                                        [](DiCall& log) { log.text = "Unacquire()"; });
        if (call.FailsAtOnce())
            return EndCall(call, call.fault);
        state.lost = false;
        if (!state.acquired)
            return EndCall(call, DI_NOEFFECT);
        state.acquired = false;
        return EndCall(call, DI_OK);
    }

    HRESULT STDMETHODCALLTYPE GetDeviceState(DWORD cbData, LPVOID lpvData) override {
        if (RejectStale(state, "GetDeviceState"))
            return DIERR_NOTINITIALIZED;
        CallInProgress call = BeginCall(DiMethod::GetDeviceState, state.target, [&](DiCall& log) {
            log.text = "GetDeviceState(" + std::to_string(cbData) + ")";
        });
        if (call.FailsAtOnce())
            return EndCall(call, call.fault);
        if (HRESULT denied = ReadDenied(); denied != DI_OK)
            return EndCall(call, denied);
        if (lpvData == nullptr || cbData != format->dwDataSize)
            return EndCall(call, DIERR_INVALIDPARAM);
        if (IsPad()) {
            DIJOYSTATE report{};
            report.lX = ScaleAxis(latched.rawX, rangeMin[0], rangeMax[0]);
            report.lY = ScaleAxis(latched.rawY, rangeMin[1], rangeMax[1]);
            for (DWORD& pov : report.rgdwPOV)
                pov = kPadHatCentred; // hats 1..3 are not there: centred
            report.rgdwPOV[0] = latched.hat;
            std::memcpy(report.rgbButtons, latched.buttons, sizeof report.rgbButtons);
            std::memcpy(lpvData, &report, sizeof report);
        } else {
            std::memcpy(lpvData, TheWorld().keyboard, sizeof TheWorld().keyboard);
        }
        return EndCall(call, DI_OK);
    }

    HRESULT STDMETHODCALLTYPE SetDataFormat(LPCDIDATAFORMAT lpdf) override {
        if (RejectStale(state, "SetDataFormat"))
            return DIERR_NOTINITIALIZED;
        CallInProgress call = BeginCall(DiMethod::SetDataFormat, state.target, [&](DiCall& log) {
            log.text = "SetDataFormat(" + DataFormatName(lpdf) + ")";
            log.guid = DataFormatName(lpdf);
        });
        if (call.FailsAtOnce())
            return EndCall(call, call.fault);
        if (state.acquired)
            return EndCall(call, DIERR_ACQUIRED);
        if (lpdf == nullptr)
            return EndCall(call, DIERR_INVALIDPARAM);
        if (lpdf != (IsPad() ? &c_dfDIJoystick : &c_dfDIKeyboard)) {
            ReportUnsupported("SetDataFormat",
                              DataFormatName(lpdf) + " on " + TargetName(state.target));
            return EndCall(call, DIERR_INVALIDPARAM);
        }
        format = lpdf;
        return EndCall(call, DI_OK);
    }

    HRESULT STDMETHODCALLTYPE SetCooperativeLevel(HWND hwnd, DWORD dwFlags) override {
        if (RejectStale(state, "SetCooperativeLevel"))
            return DIERR_NOTINITIALIZED;
        CallInProgress call =
            BeginCall(DiMethod::SetCooperativeLevel, state.target, [&](DiCall& log) {
                log.text = "SetCooperativeLevel(" + WindowText(hwnd) + ", " +
                           CooperationFlagsName(dwFlags) + ")";
                log.window = hwnd;
            });
        if (call.FailsAtOnce())
            return EndCall(call, call.fault);
        if (state.acquired)
            return EndCall(call, DIERR_ACQUIRED);
        const DWORD sharing = dwFlags & (DISCL_EXCLUSIVE | DISCL_NONEXCLUSIVE);
        const DWORD place = dwFlags & (DISCL_FOREGROUND | DISCL_BACKGROUND);
        const DWORD known = DISCL_EXCLUSIVE | DISCL_NONEXCLUSIVE | DISCL_FOREGROUND |
                            DISCL_BACKGROUND | (IsPad() ? 0 : DISCL_NOWINKEY);
        if ((dwFlags & ~known) || sharing == 0 ||
            sharing == (DISCL_EXCLUSIVE | DISCL_NONEXCLUSIVE) || place == 0 ||
            place == (DISCL_FOREGROUND | DISCL_BACKGROUND))
            return EndCall(call, DIERR_INVALIDPARAM);
        // Only shared background access goes without a window.
        if (hwnd == nullptr && (sharing != DISCL_NONEXCLUSIVE || place != DISCL_BACKGROUND))
            return EndCall(call, E_HANDLE);
        if (!IsPad() && sharing == DISCL_EXCLUSIVE && place == DISCL_BACKGROUND)
            return EndCall(call, DIERR_UNSUPPORTED);
        return EndCall(call, DI_OK);
    }

    HRESULT STDMETHODCALLTYPE Poll() override {
        if (RejectStale(state, "Poll"))
            return DIERR_NOTINITIALIZED;
        CallInProgress call =
            BeginCall(DiMethod::Poll, state.target, [](DiCall& log) { log.text = "Poll()"; });
        if (call.FailsAtOnce())
            return EndCall(call, call.fault);
        if (HRESULT denied = ReadDenied(); denied != DI_OK)
            return EndCall(call, denied);
        if (!IsPad())
            return EndCall(call, DI_NOEFFECT); // the keyboard needs no polling
        Latch();
        return EndCall(call, DI_OK);
    }

private:
    bool IsPad() const { return state.target.kind == DiTarget::Kind::Pad; }

    // Why the device cannot be read now (lost or not acquired), or DI_OK when it can.
    HRESULT ReadDenied() const {
        if (state.lost)
            return DIERR_INPUTLOST;
        if (!state.acquired)
            return DIERR_NOTACQUIRED;
        return DI_OK;
    }

    bool Present() const {
        if (!IsPad())
            return true;
        const VirtualPad& pad = TheWorld().pads[state.target.pad];
        return pad.installed && pad.attached;
    }

    // The axis at an offset of the joystick format, or -1.
    int AxisAt(DWORD offset) const {
        if (format != &c_dfDIJoystick)
            return -1;
        for (int axis = 0; axis < 2; ++axis)
            if (kAxisOffsets[axis] == offset)
                return axis;
        return -1;
    }

    void SetRange(int axis, const DIPROPRANGE& range) {
        rangeMin[axis] = range.lMin;
        rangeMax[axis] = range.lMax;
    }

    void Latch() {
        if (IsPad())
            latched = TheWorld().pads[state.target.pad];
    }

    ObjectState state;
    const DIDATAFORMAT* format = nullptr;
    LONG rangeMin[2] = {kPadAxisRawMin, kPadAxisRawMin};
    LONG rangeMax[2] = {kPadAxisRawMax, kPadAxisRawMax};
    VirtualPad latched;
};

} // namespace

IDirectInputDevice7A* CreateDevice(const DiTarget& target) {
    return new VirtualDevice(target);
}

} // namespace platform::dinput
