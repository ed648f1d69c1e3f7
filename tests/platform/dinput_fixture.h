// A DirectInput object on a fresh platform, and helpers that make devices on it. Devices
// made through the fixture are released at the end of the test, after which nothing may be
// left alive.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/common/platform_reset.h"
#include "platform/dinput/dinput_driver.h"
#include "platform/platform.h"
#include "platform/kernel/module_resources.h"

namespace dinput_test {

namespace driver = platform::driver;
using driver::DiMethod;
using driver::DiTarget;

class DirectInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver::ResetPlatform();
        ASSERT_EQ(DirectInputCreateEx(platform::ProgramInstance(), 0x0700, IID_IDirectInput7A,
                                      reinterpret_cast<LPVOID*>(&pDirectInput), nullptr),
                  DI_OK);
    }

    void TearDown() override {
        for (auto it = devices.rbegin(); it != devices.rend(); ++it)
            (*it)->Release();
        if (pDirectInput != nullptr)
            pDirectInput->Release();
        EXPECT_EQ(driver::LiveDiObjects(), std::vector<driver::LiveObject>{});
    }

    IDirectInputDevice7A* NewDevice(REFGUID guid) {
        IDirectInputDevice7A* pDevice = nullptr;
        HRESULT hr = pDirectInput->CreateDeviceEx(guid, IID_IDirectInputDevice7A,
                                                  reinterpret_cast<LPVOID*>(&pDevice), nullptr);
        EXPECT_EQ(hr, DI_OK);
        if (pDevice != nullptr)
            devices.push_back(pDevice);
        return pDevice;
    }

    // The keyboard, set up as the input system does and acquired.
    IDirectInputDevice7A* AcquiredKeyboard() {
        IDirectInputDevice7A* pKeyboard = NewDevice(GUID_SysKeyboard);
        EXPECT_EQ(pKeyboard->SetDataFormat(&c_dfDIKeyboard), DI_OK);
        EXPECT_EQ(pKeyboard->SetCooperativeLevel(nullptr, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND),
                  DI_OK);
        EXPECT_EQ(pKeyboard->Acquire(), DI_OK);
        return pKeyboard;
    }

    // A device on the pad with the joystick format, acquired, its axes in `range` when given.
    IDirectInputDevice7A* AcquiredPad(int pad, const DIPROPRANGE* range = nullptr) {
        IDirectInputDevice7A* pPad = NewDevice(driver::PadInstanceGuid(pad));
        EXPECT_EQ(pPad->SetDataFormat(&c_dfDIJoystick), DI_OK);
        if (range != nullptr) {
            EXPECT_EQ(pPad->SetProperty(DIPROP_RANGE, &range->diph), DI_OK);
        }
        EXPECT_EQ(pPad->Acquire(), DI_OK);
        return pPad;
    }

    static DIPROPRANGE Range(DWORD how, DWORD obj, LONG lMin, LONG lMax) {
        DIPROPRANGE range{};
        range.diph.dwSize = sizeof range;
        range.diph.dwHeaderSize = sizeof range.diph;
        range.diph.dwObj = obj;
        range.diph.dwHow = how;
        range.lMin = lMin;
        range.lMax = lMax;
        return range;
    }

    static DIJOYSTATE ReadPad(IDirectInputDevice7A* pPad, HRESULT expected = DI_OK) {
        DIJOYSTATE state{};
        EXPECT_EQ(pPad->Poll(), expected);
        EXPECT_EQ(pPad->GetDeviceState(sizeof state, &state), expected);
        return state;
    }

    IDirectInput7A* pDirectInput = nullptr;
    std::vector<IDirectInputDevice7A*> devices;
};

} // namespace dinput_test
