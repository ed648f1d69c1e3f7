// DirectInput 7 as documented: creation, the system keyboard, acquisition and reads.
#include <gtest/gtest.h>

#include "platform/platform.h"

namespace {

class DirectInputKeyboard : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(DirectInputCreateEx(GetModuleHandleA(nullptr), 0x0700, IID_IDirectInput7A,
                                      reinterpret_cast<LPVOID*>(&pDirectInput), nullptr),
                  DI_OK);
        ASSERT_EQ(pDirectInput->CreateDeviceEx(GUID_SysKeyboard, IID_IDirectInputDevice7A,
                                               reinterpret_cast<LPVOID*>(&pKeyboard), nullptr),
                  DI_OK);
    }
    void TearDown() override {
        if (pKeyboard != nullptr) {
            EXPECT_EQ(pKeyboard->Release(), 0u);
        }
        EXPECT_EQ(pDirectInput->Release(), 0u);
    }

    IDirectInput7A* pDirectInput = nullptr;
    IDirectInputDevice7A* pKeyboard = nullptr;
};

TEST(DirectInputValues, PredefinedFormatsAndGuids) {
    EXPECT_EQ(c_dfDIKeyboard.dwDataSize, 256u);
    EXPECT_EQ(c_dfDIJoystick.dwDataSize, 80u);
    EXPECT_EQ(GUID_SysKeyboard.Data1, 0x6F1D2B61u);
    EXPECT_EQ(IID_IDirectInput7A.Data1, 0x9A4CB684u);
    EXPECT_EQ(IID_IDirectInputDevice7A.Data1, 0x57D7C6BCu);
}

TEST(DirectInputCreateEx, WantsAnInstanceAndAVersionItKnows) {
    IDirectInput7A* pDirectInput = reinterpret_cast<IDirectInput7A*>(1);
    EXPECT_EQ(DirectInputCreateEx(nullptr, 0x0700, IID_IDirectInput7A,
                                  reinterpret_cast<LPVOID*>(&pDirectInput), nullptr),
              DIERR_INVALIDPARAM);
    EXPECT_EQ(DirectInputCreateEx(GetModuleHandleA(nullptr), 0x0800, IID_IDirectInput7A,
                                  reinterpret_cast<LPVOID*>(&pDirectInput), nullptr),
              DIERR_OLDDIRECTINPUTVERSION);
}

TEST_F(DirectInputKeyboard, UnknownDeviceIsNotRegistered) {
    GUID unknown = GUID_SysKeyboard;
    unknown.Data1 ^= 0x00A5A500;
    IDirectInputDevice7A* pDevice = reinterpret_cast<IDirectInputDevice7A*>(1);
    EXPECT_EQ(pDirectInput->CreateDeviceEx(unknown, IID_IDirectInputDevice7A,
                                           reinterpret_cast<LPVOID*>(&pDevice), nullptr),
              DIERR_DEVICENOTREG);
    EXPECT_EQ(pDevice, nullptr);
}

// A lambda is no CALLBACK function on 32-bit Windows (__stdcall there).
BOOL CALLBACK ContinueEnumeration(LPCDIDEVICEINSTANCEA, LPVOID) {
    return DIENUM_CONTINUE;
}

TEST_F(DirectInputKeyboard, EnumerationRefusesBadArguments) {
    EXPECT_EQ(pDirectInput->EnumDevices(DIDEVTYPE_JOYSTICK, nullptr, nullptr, DIEDFL_ALLDEVICES),
              DIERR_INVALIDPARAM);
    EXPECT_EQ(pDirectInput->EnumDevices(DIDEVTYPE_JOYSTICK, ContinueEnumeration, nullptr, 0x80),
              DIERR_INVALIDPARAM);
}

TEST_F(DirectInputKeyboard, OnlySharedBackgroundAccessGoesWithoutAWindow) {
    EXPECT_EQ(pKeyboard->SetCooperativeLevel(nullptr, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND),
              E_HANDLE);
    EXPECT_EQ(pKeyboard->SetCooperativeLevel(nullptr, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND),
              DI_OK);
    EXPECT_EQ(pKeyboard->SetCooperativeLevel(nullptr, DISCL_EXCLUSIVE | DISCL_NONEXCLUSIVE |
                                                          DISCL_BACKGROUND),
              DIERR_INVALIDPARAM);
}

TEST_F(DirectInputKeyboard, ReadsOnceAcquiredWithTheFormatSize) {
    BYTE keys[256];
    EXPECT_EQ(pKeyboard->Acquire(), DIERR_INVALIDPARAM) << "no data format yet";
    ASSERT_EQ(pKeyboard->SetDataFormat(&c_dfDIKeyboard), DI_OK);
    ASSERT_EQ(pKeyboard->SetCooperativeLevel(nullptr, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND),
              DI_OK);
    EXPECT_EQ(pKeyboard->GetDeviceState(sizeof keys, keys), DIERR_NOTACQUIRED);
    EXPECT_EQ(pKeyboard->GetDeviceState(80, keys), DIERR_NOTACQUIRED);

    ASSERT_EQ(pKeyboard->Acquire(), DI_OK);
    EXPECT_EQ(pKeyboard->Acquire(), S_FALSE);
    EXPECT_EQ(pKeyboard->GetDeviceState(80, keys), DIERR_INVALIDPARAM);
    EXPECT_EQ(pKeyboard->GetDeviceState(sizeof keys, keys), DI_OK);
    EXPECT_EQ(pKeyboard->SetDataFormat(&c_dfDIKeyboard), DIERR_ACQUIRED);
    EXPECT_EQ(pKeyboard->SetCooperativeLevel(nullptr, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND),
              DIERR_ACQUIRED);

    EXPECT_EQ(pKeyboard->Unacquire(), DI_OK);
    EXPECT_EQ(pKeyboard->Unacquire(), S_FALSE);
    EXPECT_EQ(pKeyboard->GetDeviceState(sizeof keys, keys), DIERR_NOTACQUIRED);
}

TEST_F(DirectInputKeyboard, ReferencesAreCounted) {
    EXPECT_EQ(pKeyboard->AddRef(), 2u);
    EXPECT_EQ(pKeyboard->Release(), 1u);
    LPVOID same = nullptr;
    ASSERT_EQ(pKeyboard->QueryInterface(IID_IDirectInputDevice7A, &same), DI_OK);
    EXPECT_EQ(same, static_cast<LPVOID>(pKeyboard));
    EXPECT_EQ(pKeyboard->Release(), 1u);
}

} // namespace
