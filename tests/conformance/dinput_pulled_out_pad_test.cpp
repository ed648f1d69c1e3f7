// A pad pulled out under a program's hands: its device reads DIERR_INPUTLOST, cannot be
// acquired again (DIERR_UNPLUGGED) and then reads DIERR_NOTACQUIRED, and the enumeration of
// attached pads no longer lists it. (The documentation names no result for
// the read; these are Wine's, which the stand-in follows.)
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/platform.h"
#include "tests/conformance/pad_rig.h"

#ifndef DIERR_UNPLUGGED
#define DIERR_UNPLUGGED ((HRESULT)0x80040209L)
#endif

namespace {

struct Found {
    GUID instance;
    int count;
};

BOOL CALLBACK FindPadA(LPCDIDEVICEINSTANCEA pInstance, LPVOID pContext) {
    Found* pFound = static_cast<Found*>(pContext);
    if (std::strcmp(pInstance->tszProductName, "Pad A") == 0) {
        pFound->instance = pInstance->guidInstance;
        ++pFound->count;
    }
    return DIENUM_CONTINUE;
}

TEST(DirectInputPulledOutPad, ReadsLostThenCannotBeAcquiredAgain) {
    std::string error;
    ASSERT_TRUE(PlugInPad(1, "Pad A", 0x1111, 0x0001, &error)) << error;
    IDirectInput7A* pDirectInput = nullptr;
    ASSERT_EQ(DirectInputCreateEx(GetModuleHandleA(nullptr), 0x0700, IID_IDirectInput7A,
                                  reinterpret_cast<LPVOID*>(&pDirectInput), nullptr),
              DI_OK);
    Found found{};
    pDirectInput->EnumDevices(DIDEVTYPE_JOYSTICK, FindPadA, &found, DIEDFL_ATTACHEDONLY);
    ASSERT_EQ(found.count, 1);
    IDirectInputDevice7A* pPad = nullptr;
    ASSERT_EQ(pDirectInput->CreateDeviceEx(found.instance, IID_IDirectInputDevice7A,
                                           reinterpret_cast<LPVOID*>(&pPad), nullptr),
              DI_OK);
    ASSERT_EQ(pPad->SetDataFormat(&c_dfDIJoystick), DI_OK);
    ASSERT_EQ(pPad->SetCooperativeLevel(nullptr, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND), DI_OK);
    ASSERT_EQ(pPad->Acquire(), DI_OK);
    DIJOYSTATE state{};
    pPad->Poll();
    EXPECT_EQ(pPad->GetDeviceState(sizeof state, &state), DI_OK);

    ASSERT_TRUE(PullOutPad(1, &error)) << error;
    // Under Wine the open device learns of the removal a little after the enumeration does:
    // it may read as before for a while, and then the first other result is the loss.
    HRESULT hr = DI_OK;
    for (int waited = 0; hr == DI_OK && waited < 5000; waited += 10) {
        hr = pPad->GetDeviceState(sizeof state, &state);
        if (hr == DI_OK)
            Sleep(10);
    }
    EXPECT_EQ(hr, DIERR_INPUTLOST);
    EXPECT_EQ(pPad->Acquire(), DIERR_UNPLUGGED);
    EXPECT_EQ(pPad->GetDeviceState(sizeof state, &state), DIERR_NOTACQUIRED);
    found = Found{};
    pDirectInput->EnumDevices(DIDEVTYPE_JOYSTICK, FindPadA, &found, DIEDFL_ATTACHEDONLY);
    EXPECT_EQ(found.count, 0);
    pPad->Release();
    pDirectInput->Release();
}

} // namespace
