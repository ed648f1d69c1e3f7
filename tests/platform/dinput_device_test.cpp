// The keyboard and pad devices: data formats, cooperation, acquisition, reads, axis ranges
// and lost access.
#include <cstring>

#include "tests/platform/dinput_fixture.h"

namespace dinput_test {
namespace {

using DeviceTest = DirectInputTest;

TEST_F(DeviceTest, KeyboardReadsNeedAcquisitionAndTheFormatSize) {
    IDirectInputDevice7A* pKeyboard = NewDevice(GUID_SysKeyboard);
    BYTE keys[256];
    EXPECT_EQ(pKeyboard->Acquire(), DIERR_INVALIDPARAM); // no data format yet
    EXPECT_EQ(pKeyboard->SetDataFormat(&c_dfDIKeyboard), DI_OK);
    EXPECT_EQ(pKeyboard->GetDeviceState(sizeof keys, keys), DIERR_NOTACQUIRED);

    EXPECT_EQ(pKeyboard->Acquire(), DI_OK);
    EXPECT_EQ(pKeyboard->Acquire(), DI_NOEFFECT);
    EXPECT_EQ(pKeyboard->GetDeviceState(80, keys), DIERR_INVALIDPARAM);

    driver::SetKeyboardKey(DIK_Z, true);
    driver::SetKeyboardKey(DIK_UP, true);
    EXPECT_EQ(pKeyboard->GetDeviceState(sizeof keys, keys), DI_OK);
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(keys[code], code == DIK_Z || code == DIK_UP ? 0x80 : 0x00) << code;

    EXPECT_EQ(pKeyboard->Unacquire(), DI_OK);
    EXPECT_EQ(pKeyboard->Unacquire(), DI_NOEFFECT);
    EXPECT_EQ(pKeyboard->GetDeviceState(sizeof keys, keys), DIERR_NOTACQUIRED);
}

TEST_F(DeviceTest, WholeKeyboardStateIsReportedAsSet) {
    IDirectInputDevice7A* pKeyboard = AcquiredKeyboard();
    BYTE state[256];
    for (int code = 0; code < 256; ++code)
        state[code] = BYTE(code);
    driver::SetKeyboardState(state);
    BYTE keys[256];
    ASSERT_EQ(pKeyboard->GetDeviceState(sizeof keys, keys), DI_OK);
    EXPECT_EQ(std::memcmp(keys, state, sizeof keys), 0);
}

TEST_F(DeviceTest, CooperationFlagsAndWindow) {
    HWND window = reinterpret_cast<HWND>(0x1234);
    struct Case {
        HWND window;
        DWORD flags;
        HRESULT keyboard; // a pad answers the same, except where noted
        HRESULT pad;
    } cases[] = {
        {nullptr, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND, DI_OK, DI_OK},
        {nullptr, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND, E_HANDLE, E_HANDLE},
        {nullptr, DISCL_EXCLUSIVE | DISCL_FOREGROUND, E_HANDLE, E_HANDLE},
        {window, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND, DI_OK, DI_OK},
        {window, DISCL_EXCLUSIVE | DISCL_BACKGROUND, DIERR_UNSUPPORTED, DI_OK},
        {window, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND | DISCL_NOWINKEY, DI_OK, DIERR_INVALIDPARAM},
        {window, DISCL_NONEXCLUSIVE, DIERR_INVALIDPARAM, DIERR_INVALIDPARAM},
        {window, DISCL_EXCLUSIVE | DISCL_NONEXCLUSIVE | DISCL_BACKGROUND, DIERR_INVALIDPARAM,
         DIERR_INVALIDPARAM},
        {window, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND | DISCL_BACKGROUND, DIERR_INVALIDPARAM,
         DIERR_INVALIDPARAM},
    };
    IDirectInputDevice7A* pKeyboard = NewDevice(GUID_SysKeyboard);
    IDirectInputDevice7A* pPad = NewDevice(driver::PadInstanceGuid(driver::AddPad()));
    for (const Case& c : cases) {
        EXPECT_EQ(pKeyboard->SetCooperativeLevel(c.window, c.flags), c.keyboard) << c.flags;
        EXPECT_EQ(pPad->SetCooperativeLevel(c.window, c.flags), c.pad) << c.flags;
    }
}

TEST_F(DeviceTest, FormatAndCooperationCannotChangeWhileAcquired) {
    IDirectInputDevice7A* pKeyboard = AcquiredKeyboard();
    EXPECT_EQ(pKeyboard->SetDataFormat(&c_dfDIKeyboard), DIERR_ACQUIRED);
    EXPECT_EQ(pKeyboard->SetCooperativeLevel(nullptr, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND),
              DIERR_ACQUIRED);
    // Each device takes its own predefined format only.
    IDirectInputDevice7A* pPad = NewDevice(driver::PadInstanceGuid(driver::AddPad()));
    EXPECT_EQ(pPad->SetDataFormat(&c_dfDIKeyboard), DIERR_INVALIDPARAM);
    EXPECT_EQ(pPad->SetDataFormat(&c_dfDIJoystick), DI_OK);
}

TEST_F(DeviceTest, RangeScalesTheRawAxesPerAxis) {
    int pad = driver::AddPad();
    DIPROPRANGE x = Range(DIPH_BYOFFSET, DIJOFS_X, -100, 100);
    IDirectInputDevice7A* pPad = AcquiredPad(pad, &x);
    struct Case {
        LONG raw;
        LONG x; // in -100..100
    } cases[] = {{driver::kPadAxisRawMin, -100},
                 {driver::kPadAxisRawCentre, 0},
                 {driver::kPadAxisRawCentre + 1, 0},
                 {driver::kPadAxisRawMax, 100}};
    for (const Case& c : cases) {
        driver::SetPadAxes(pad, c.raw, c.raw);
        DIJOYSTATE state = ReadPad(pPad);
        EXPECT_EQ(state.lX, c.x) << c.raw;
        EXPECT_EQ(state.lY, c.raw) << "Y keeps the raw range";
    }
    // The driver finds the raw position for any scaled value.
    for (LONG value : {-50, -49, 49, 50}) {
        driver::SetPadAxes(pad, driver::PadAxisRawFor(value), driver::kPadAxisRawCentre);
        EXPECT_EQ(ReadPad(pPad).lX, value);
    }
}

TEST_F(DeviceTest, RangeIsReadBackAndChecked) {
    IDirectInputDevice7A* pPad = AcquiredPad(driver::AddPad());
    DIPROPRANGE whole = Range(DIPH_DEVICE, 0, -10, 10);
    EXPECT_EQ(pPad->SetProperty(DIPROP_RANGE, &whole.diph), DI_OK);
    DIPROPRANGE y = Range(DIPH_BYOFFSET, DIJOFS_Y, 0, 0);
    EXPECT_EQ(pPad->GetProperty(DIPROP_RANGE, &y.diph), DI_OK);
    EXPECT_EQ(y.lMin, -10);
    EXPECT_EQ(y.lMax, 10);

    DIPROPRANGE z = Range(DIPH_BYOFFSET, DIJOFS_Z, -100, 100);
    EXPECT_EQ(pPad->SetProperty(DIPROP_RANGE, &z.diph), DIERR_OBJECTNOTFOUND);
    DIPROPRANGE empty = Range(DIPH_BYOFFSET, DIJOFS_X, 100, 100);
    EXPECT_EQ(pPad->SetProperty(DIPROP_RANGE, &empty.diph), DIERR_INVALIDPARAM);
    DIPROPRANGE shortHeader = Range(DIPH_BYOFFSET, DIJOFS_X, -100, 100);
    shortHeader.diph.dwSize = sizeof(DIPROPDWORD);
    EXPECT_EQ(pPad->SetProperty(DIPROP_RANGE, &shortHeader.diph), DIERR_INVALIDPARAM);
}

TEST_F(DeviceTest, AbsoluteAxisModeIsTakenAndRelativeRefused) {
    IDirectInputDevice7A* pPad = NewDevice(driver::PadInstanceGuid(driver::AddPad()));
    DIPROPDWORD mode{};
    mode.diph = {sizeof mode, sizeof mode.diph, 0, DIPH_DEVICE};
    mode.dwData = DIPROPAXISMODE_ABS;
    EXPECT_EQ(pPad->SetProperty(DIPROP_AXISMODE, &mode.diph), DI_OK);
    mode.dwData = DIPROPAXISMODE_REL;
    EXPECT_EQ(pPad->SetProperty(DIPROP_AXISMODE, &mode.diph), DIERR_UNSUPPORTED);
    mode.dwData = 7;
    EXPECT_EQ(pPad->GetProperty(DIPROP_AXISMODE, &mode.diph), DI_OK);
    EXPECT_EQ(mode.dwData, DWORD(DIPROPAXISMODE_ABS));
}

TEST_F(DeviceTest, PadReportsButtonBytesAndWhatPollLatched) {
    int pad = driver::AddPad();
    IDirectInputDevice7A* pPad = AcquiredPad(pad);
    driver::SetPadButton(pad, 0, true);
    driver::SetPadButtonByte(pad, 31, 0x01);
    DIJOYSTATE state{};
    ASSERT_EQ(pPad->GetDeviceState(sizeof state, &state), DI_OK);
    EXPECT_EQ(state.rgbButtons[0], 0) << "not polled since the press";

    state = ReadPad(pPad);
    for (int button = 0; button < 32; ++button)
        EXPECT_EQ(state.rgbButtons[button], button == 0 ? 0x80 : button == 31 ? 0x01 : 0x00);
    EXPECT_EQ(state.lX, driver::kPadAxisRawCentre);
    EXPECT_EQ(pPad->GetDeviceState(sizeof(DIJOYSTATE) - 1, &state), DIERR_INVALIDPARAM);
}

// One hat, reported as set and latched like the rest; the other three hats read centred.
TEST_F(DeviceTest, PadHatStartsCentredAndReportsWhatPollLatched) {
    int pad = driver::AddPad();
    IDirectInputDevice7A* pPad = AcquiredPad(pad);
    DIJOYSTATE state = ReadPad(pPad);
    for (DWORD pov : state.rgdwPOV)
        EXPECT_EQ(pov, 0xFFFFFFFFu);

    driver::SetPadHat(pad, 13500);
    ASSERT_EQ(pPad->GetDeviceState(sizeof state, &state), DI_OK);
    EXPECT_EQ(state.rgdwPOV[0], 0xFFFFFFFFu) << "not polled since the move";
    for (DWORD value : {DWORD(0), DWORD(13500), DWORD(0xFFFF), DWORD(36000)}) {
        driver::SetPadHat(pad, value);
        state = ReadPad(pPad);
        EXPECT_EQ(state.rgdwPOV[0], value);
        EXPECT_EQ(state.rgdwPOV[1], 0xFFFFFFFFu);
        EXPECT_EQ(state.lX, driver::kPadAxisRawCentre) << "the hat moves no axis";
    }
}

TEST_F(DeviceTest, LostAccessLastsUntilReacquired) {
    IDirectInputDevice7A* pKeyboard = AcquiredKeyboard();
    IDirectInputDevice7A* pOther = AcquiredKeyboard();
    BYTE keys[256];
    driver::LoseAccess(DiTarget::Keyboard());
    EXPECT_EQ(pKeyboard->GetDeviceState(sizeof keys, keys), DIERR_INPUTLOST);
    EXPECT_EQ(pOther->GetDeviceState(sizeof keys, keys), DIERR_INPUTLOST);
    EXPECT_EQ(pKeyboard->Poll(), DIERR_INPUTLOST);
    EXPECT_EQ(pKeyboard->Acquire(), DI_OK);
    EXPECT_EQ(pKeyboard->GetDeviceState(sizeof keys, keys), DI_OK);
    EXPECT_EQ(pKeyboard->Poll(), DI_NOEFFECT);
    // Unacquiring a lost device leaves it simply unacquired.
    EXPECT_EQ(pOther->Unacquire(), DI_NOEFFECT);
    EXPECT_EQ(pOther->GetDeviceState(sizeof keys, keys), DIERR_NOTACQUIRED);
}

TEST_F(DeviceTest, DetachedPadLosesAccessAndCannotBeAcquiredUntilAttached) {
    int pad = driver::AddPad();
    IDirectInputDevice7A* pPad = AcquiredPad(pad);
    driver::DetachPad(pad);
    // What Wine's DirectInput answers for a pad pulled out (the conformance case
    // DirectInputPulledOutPad holds both).
    ReadPad(pPad, DIERR_INPUTLOST);
    EXPECT_EQ(pPad->Acquire(), DIERR_UNPLUGGED);
    ReadPad(pPad, DIERR_NOTACQUIRED);

    driver::AttachPad(pad);
    driver::SetPadButton(pad, 3, true);
    EXPECT_EQ(pPad->Acquire(), DI_OK);
    EXPECT_EQ(ReadPad(pPad).rgbButtons[3], 0x80);

    // A device made on a pad that is not attached is never acquired.
    int unplugged = driver::AddPad(true, false);
    IDirectInputDevice7A* pUnplugged = NewDevice(driver::PadInstanceGuid(unplugged));
    EXPECT_EQ(pUnplugged->SetDataFormat(&c_dfDIJoystick), DI_OK);
    EXPECT_EQ(pUnplugged->Acquire(), DIERR_UNPLUGGED);
    ReadPad(pUnplugged, DIERR_NOTACQUIRED);
}

} // namespace
} // namespace dinput_test
