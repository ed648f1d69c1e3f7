// The driver's side of DirectInput: injected faults, the call log, reference counts and
// the leaks found at a reset.
#include <cstring>
#include <string>
#include <vector>

#include "platform/common/recording.h"
#include "tests/platform/dinput_fixture.h"

namespace dinput_test {
namespace {

// The driver tests read the call log.
class DriverTest : public DirectInputTest {
protected:
    void SetUp() override {
        DirectInputTest::SetUp();
        driver::StartRecording();
    }
};
using Texts = std::vector<std::string>;

TEST_F(DriverTest, FaultGivenOnceFailsTheNextCallOnly) {
    IDirectInputDevice7A* pKeyboard = AcquiredKeyboard();
    driver::SetKeyboardKey(DIK_A, true);
    driver::InjectFault(DiTarget::Keyboard(), DiMethod::GetDeviceState, DIERR_GENERIC);
    BYTE keys[256];
    std::memset(keys, 0x55, sizeof keys);
    EXPECT_EQ(pKeyboard->GetDeviceState(sizeof keys, keys), DIERR_GENERIC);
    EXPECT_EQ(keys[DIK_A], 0x55) << "a failed read writes nothing";
    EXPECT_EQ(pKeyboard->GetDeviceState(sizeof keys, keys), DI_OK);
    EXPECT_EQ(keys[DIK_A], 0x80);
}

TEST_F(DriverTest, FaultGivenAlwaysStaysUntilCleared) {
    int pad = driver::AddPad();
    IDirectInputDevice7A* pPad = AcquiredPad(pad);
    driver::InjectFault(DiTarget::Pad(pad), DiMethod::Poll, DIERR_INPUTLOST,
                        driver::FaultRepeat::Always);
    driver::InjectFault(DiTarget::Pad(pad), DiMethod::Poll, DIERR_NOTACQUIRED);
    EXPECT_EQ(pPad->Poll(), DIERR_NOTACQUIRED) << "the fault given once comes first";
    EXPECT_EQ(pPad->Poll(), DIERR_INPUTLOST);
    EXPECT_EQ(pPad->Poll(), DIERR_INPUTLOST);
    driver::ClearFaults();
    EXPECT_EQ(pPad->Poll(), DI_OK);
}

TEST_F(DriverTest, SuccessFaultDoesTheWorkAndReportsItsCode) {
    IDirectInputDevice7A* pKeyboard = AcquiredKeyboard();
    driver::SetKeyboardKey(DIK_A, true);
    driver::InjectFault(DiTarget::Keyboard(), DiMethod::GetDeviceState, S_FALSE);
    BYTE keys[256] = {};
    EXPECT_EQ(pKeyboard->GetDeviceState(sizeof keys, keys), S_FALSE);
    EXPECT_EQ(keys[DIK_A], 0x80);
}

TEST_F(DriverTest, FaultsReachOnlyTheirTarget) {
    int first = driver::AddPad();
    int second = driver::AddPad();
    driver::InjectFault(DiTarget::Pad(second), DiMethod::CreateDeviceEx, DIERR_OUTOFMEMORY);
    driver::InjectFault(DiTarget::Pad(first), DiMethod::SetDataFormat, DIERR_GENERIC,
                        driver::FaultRepeat::Always);
    EXPECT_NE(NewDevice(driver::PadInstanceGuid(first)), nullptr);
    EXPECT_NE(NewDevice(GUID_SysKeyboard), nullptr);
    IDirectInputDevice7A* pSecond = reinterpret_cast<IDirectInputDevice7A*>(1);
    EXPECT_EQ(pDirectInput->CreateDeviceEx(driver::PadInstanceGuid(second),
                                           IID_IDirectInputDevice7A,
                                           reinterpret_cast<LPVOID*>(&pSecond), nullptr),
              DIERR_OUTOFMEMORY);
    EXPECT_EQ(pSecond, nullptr);
    EXPECT_EQ(devices[0]->SetDataFormat(&c_dfDIJoystick), DIERR_GENERIC);
    EXPECT_EQ(devices[1]->SetDataFormat(&c_dfDIKeyboard), DI_OK);

    // A creation fault on the DirectInput object reaches any creation, and creation itself.
    driver::InjectFault(DiTarget::DirectInput(), DiMethod::CreateDeviceEx, DIERR_GENERIC);
    driver::InjectFault(DiTarget::DirectInput(), DiMethod::DirectInputCreateEx, DIERR_OUTOFMEMORY);
    IDirectInputDevice7A* pKeyboard = nullptr;
    EXPECT_EQ(pDirectInput->CreateDeviceEx(GUID_SysKeyboard, IID_IDirectInputDevice7A,
                                           reinterpret_cast<LPVOID*>(&pKeyboard), nullptr),
              DIERR_GENERIC);
    IDirectInput7A* pOther = nullptr;
    EXPECT_EQ(DirectInputCreateEx(platform::ProgramInstance(), 0x0700, IID_IDirectInput7A,
                                  reinterpret_cast<LPVOID*>(&pOther), nullptr),
              DIERR_OUTOFMEMORY);
    EXPECT_EQ(pOther, nullptr);
}

TEST_F(DriverTest, LogNamesEveryCallWithItsArguments) {
    int pad = driver::AddPad();
    driver::ClearDiCalls();
    IDirectInputDevice7A* pPad = NewDevice(driver::PadInstanceGuid(pad));
    pPad->SetDataFormat(&c_dfDIJoystick);
    pPad->SetCooperativeLevel(reinterpret_cast<HWND>(0x1234),
                              DISCL_NONEXCLUSIVE | DISCL_FOREGROUND);
    DIPROPDWORD mode{};
    mode.diph = {sizeof mode, sizeof mode.diph, 0, DIPH_DEVICE};
    pPad->SetProperty(DIPROP_AXISMODE, &mode.diph);
    DIPROPRANGE range = Range(DIPH_BYOFFSET, DIJOFS_Y, -100, 100);
    pPad->SetProperty(DIPROP_RANGE, &range.diph);
    pPad->Acquire();
    DIJOYSTATE state;
    pPad->GetDeviceState(sizeof state, &state);
    pPad->AddRef();
    pPad->Release();
    pDirectInput->EnumDevices(
        DIDEVTYPE_JOYSTICK, [](LPCDIDEVICEINSTANCEA, LPVOID) -> BOOL { return DIENUM_CONTINUE; },
        nullptr, DIEDFL_ATTACHEDONLY);

    EXPECT_EQ(
        driver::DiCallTexts(),
        (Texts{"the DirectInput object: CreateDeviceEx(pad 0, IID_IDirectInputDevice7A)",
               "pad 0: SetDataFormat(c_dfDIJoystick)",
               "pad 0: SetCooperativeLevel(0x1234, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND)",
               "pad 0: SetProperty(DIPROP_AXISMODE, size 20, header 16, obj 0, DIPH_DEVICE, "
               "DIPROPAXISMODE_ABS)",
               "pad 0: SetProperty(DIPROP_RANGE, size 24, header 16, obj DIJOFS_Y, "
               "DIPH_BYOFFSET, min -100, max 100)",
               "pad 0: Acquire()", "pad 0: GetDeviceState(80)", "pad 0: AddRef()",
               "pad 0: Release()",
               "the DirectInput object: EnumDevices(DIDEVTYPE_JOYSTICK, DIEDFL_ATTACHEDONLY)"}));
    const std::vector<driver::DiCall>& calls = driver::DiCalls();
    EXPECT_EQ(calls[2].window, reinterpret_cast<HWND>(0x1234));
    EXPECT_EQ(calls[4].header.dwObj, DWORD(DIJOFS_Y));
    EXPECT_EQ(calls[4].rangeMin, -100);
    EXPECT_EQ(calls[7].result, 2) << "AddRef and Release log the count they return";
    EXPECT_EQ(calls[8].result, 1);
}

TEST_F(DriverTest, LogKeptOnlyWhileRecordingAndAResetStopsIt) {
    IDirectInputDevice7A* pKeyboard = AcquiredKeyboard();
    BYTE keys[256];
    driver::StopRecording();
    driver::ClearDiCalls();
    pKeyboard->GetDeviceState(sizeof keys, keys);
    pKeyboard->AddRef();
    pKeyboard->Release();
    EXPECT_TRUE(driver::DiCalls().empty());
    driver::StartRecording();
    pKeyboard->Poll();
    driver::StopRecording();
    pKeyboard->Acquire();
    EXPECT_EQ(driver::DiCallTexts(), Texts{"keyboard: Poll()"}) << "kept entries stay readable";
    EXPECT_EQ(driver::DiCalls()[0].result, DI_NOEFFECT);

    // A fault still applies to a call that is not logged.
    driver::InjectFault(DiTarget::Keyboard(), DiMethod::GetDeviceState, DIERR_INPUTLOST);
    EXPECT_EQ(pKeyboard->GetDeviceState(sizeof keys, keys), DIERR_INPUTLOST);

    driver::StartRecording();
    driver::ResetPlatform();
    IDirectInput7A* pOther = nullptr;
    ASSERT_EQ(DirectInputCreateEx(platform::ProgramInstance(), 0x0700, IID_IDirectInput7A,
                                  reinterpret_cast<LPVOID*>(&pOther), nullptr),
              DI_OK);
    pOther->Release();
    EXPECT_TRUE(driver::DiCalls().empty()) << "a reset stops recording";
    // The fixture's objects were retired with the reset.
    devices.clear();
    pDirectInput = nullptr;
}

TEST_F(DriverTest, CallsInsideAnEnumerationFollowIt) {
    driver::AddPad();
    driver::InjectFault(DiTarget::Pad(0), DiMethod::CreateDeviceEx, DIERR_GENERIC);
    driver::ClearDiCalls();
    pDirectInput->EnumDevices(
        DIDEVTYPE_JOYSTICK,
        [](LPCDIDEVICEINSTANCEA instance, LPVOID context) -> BOOL {
            IDirectInputDevice7A* pDevice = nullptr;
            static_cast<IDirectInput7A*>(context)->CreateDeviceEx(
                instance->guidInstance, IID_IDirectInputDevice7A,
                reinterpret_cast<LPVOID*>(&pDevice), nullptr);
            return DIENUM_STOP;
        },
        pDirectInput, DIEDFL_ALLDEVICES);
    const std::vector<driver::DiCall>& calls = driver::DiCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, DiMethod::EnumDevices);
    EXPECT_EQ(calls[0].result, DI_OK);
    EXPECT_EQ(calls[1].guid, "pad 0");
    EXPECT_EQ(calls[1].result, DIERR_GENERIC);
}

TEST_F(DriverTest, ObjectsLiveUntilTheirLastRelease) {
    IDirectInputDevice7A* pKeyboard = nullptr;
    ASSERT_EQ(pDirectInput->CreateDeviceEx(GUID_SysKeyboard, IID_IDirectInputDevice7A,
                                           reinterpret_cast<LPVOID*>(&pKeyboard), nullptr),
              DI_OK);
    EXPECT_EQ(pKeyboard->AddRef(), 2u);
    LPVOID same = nullptr;
    EXPECT_EQ(pKeyboard->QueryInterface(IID_IDirectInputDevice7A, &same), DI_OK);
    EXPECT_EQ(same, pKeyboard);
    EXPECT_EQ(
        driver::LiveDiObjects(),
        (std::vector<driver::LiveObject>{{DiTarget::DirectInput(), 1}, {DiTarget::Keyboard(), 3}}));
    EXPECT_EQ(pKeyboard->Release(), 2u);
    EXPECT_EQ(pKeyboard->Release(), 1u);
    EXPECT_EQ(pKeyboard->Release(), 0u);
    EXPECT_EQ(driver::LiveDiObjects(),
              (std::vector<driver::LiveObject>{{DiTarget::DirectInput(), 1}}));
}

TEST_F(DriverTest, ResetReportsLeaksAndRetiresTheirObjects) {
    IDirectInputDevice7A* pPad = AcquiredPad(driver::AddPad());
    pPad->AddRef();
    driver::ResetPlatform();
    driver::StartRecording(); // a reset stops it
    EXPECT_EQ(
        driver::DiLeaksAtLastReset(),
        (std::vector<driver::LiveObject>{{DiTarget::DirectInput(), 1}, {DiTarget::Pad(0), 2}}));
    EXPECT_TRUE(driver::LiveDiObjects().empty());
    DIJOYSTATE state;
    EXPECT_EQ(pPad->GetDeviceState(sizeof state, &state), DIERR_NOTINITIALIZED);
    EXPECT_TRUE(driver::DiCalls().empty()) << "calls on retired objects are not logged";
    // The fixture's objects were retired with the reset.
    devices.clear();
    pDirectInput = nullptr;
    driver::ResetPlatform();
    EXPECT_TRUE(driver::DiLeaksAtLastReset().empty());
}

} // namespace
} // namespace dinput_test
