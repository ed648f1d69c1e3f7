// The stand-in's XInput as the test driver sets it up: gamepads at user indexes, their states
// and packet numbers, the queries of empty indexes counted, libraries absent or left loaded.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/common/platform_reset.h"
#include "platform/xinput/xinput_driver.h"

namespace {

namespace driver = platform::driver;

typedef DWORD(WINAPI* GetStateFunction)(DWORD, XINPUT_STATE*);
typedef DWORD(WINAPI* GetCapabilitiesFunction)(DWORD, DWORD, XINPUT_CAPABILITIES*);

class XInputDriver : public ::testing::Test {
protected:
    void SetUp() override {
        driver::ResetPlatform();
        hLibrary = LoadLibraryA("xinput1_4.dll");
        ASSERT_NE(hLibrary, nullptr);
        pGetState = reinterpret_cast<GetStateFunction>(
            reinterpret_cast<void (*)()>(GetProcAddress(hLibrary, "XInputGetState")));
        pGetCapabilities = reinterpret_cast<GetCapabilitiesFunction>(
            reinterpret_cast<void (*)()>(GetProcAddress(hLibrary, "XInputGetCapabilities")));
    }
    void TearDown() override {
        if (hLibrary != nullptr)
            FreeLibrary(hLibrary);
    }
    HMODULE hLibrary = nullptr;
    GetStateFunction pGetState = nullptr;
    GetCapabilitiesFunction pGetCapabilities = nullptr;
};

TEST_F(XInputDriver, AConnectedGamepadReportsItsStateAndANewPacketForEachChange) {
    driver::ConnectXInputGamepad(2);
    XINPUT_STATE state;
    ASSERT_EQ(pGetState(2, &state), DWORD(ERROR_SUCCESS));
    EXPECT_EQ(state.Gamepad.wButtons, 0);
    EXPECT_EQ(state.Gamepad.bLeftTrigger, 0);
    EXPECT_EQ(state.Gamepad.sThumbLX, 0);
    DWORD packet = state.dwPacketNumber;
    driver::SetXInputButtons(2, XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_DPAD_UP);
    driver::SetXInputTriggers(2, 31, 255);
    driver::SetXInputThumbs(2, -32768, 32767, 1, -1);
    ASSERT_EQ(pGetState(2, &state), DWORD(ERROR_SUCCESS));
    EXPECT_EQ(state.Gamepad.wButtons, XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_DPAD_UP);
    EXPECT_EQ(state.Gamepad.bLeftTrigger, 31);
    EXPECT_EQ(state.Gamepad.bRightTrigger, 255);
    EXPECT_EQ(state.Gamepad.sThumbLX, -32768);
    EXPECT_EQ(state.Gamepad.sThumbLY, 32767);
    EXPECT_EQ(state.Gamepad.sThumbRX, 1);
    EXPECT_EQ(state.Gamepad.sThumbRY, -1);
    EXPECT_EQ(state.dwPacketNumber, packet + 3);
    XINPUT_CAPABILITIES capabilities;
    ASSERT_EQ(pGetCapabilities(2, XINPUT_FLAG_GAMEPAD, &capabilities), DWORD(ERROR_SUCCESS));
    EXPECT_EQ(capabilities.Type, XINPUT_DEVTYPE_GAMEPAD);
    // Pulled out: the index is empty again, and its queries count as empty ones.
    driver::DisconnectXInputGamepad(2);
    driver::ClearXInputQueries();
    EXPECT_EQ(pGetState(2, &state), DWORD(ERROR_DEVICE_NOT_CONNECTED));
    EXPECT_EQ(pGetCapabilities(2, 0, &capabilities), DWORD(ERROR_DEVICE_NOT_CONNECTED));
    EXPECT_EQ(pGetState(1, &state), DWORD(ERROR_DEVICE_NOT_CONNECTED));
    EXPECT_EQ(driver::XInputEmptyQueries(), 3);
    EXPECT_EQ(driver::XInputConnectedQueries(), 0);
}

TEST_F(XInputDriver, MisuseIsRejected) {
    EXPECT_THROW(driver::ConnectXInputGamepad(4), std::invalid_argument);
    EXPECT_THROW(driver::ConnectXInputGamepad(-1), std::invalid_argument);
    EXPECT_THROW(driver::SetXInputButtons(0, XINPUT_GAMEPAD_A), std::invalid_argument);
}

TEST_F(XInputDriver, AnAbsentLibraryIsNotFoundAndOneLeftLoadedIsCountedAtReset) {
    driver::SetXInputLibraryPresent(driver::XInputLibrary::XInput1_3, false);
    SetLastError(0);
    EXPECT_EQ(LoadLibraryA("xinput1_3.dll"), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(driver::XInputLibrariesHeld(), 1); // SetUp's
    driver::ResetPlatform();
    EXPECT_EQ(driver::XInputLibrariesHeldAtLastReset(), 1);
    EXPECT_EQ(FreeLibrary(hLibrary), FALSE); // a handle from before the reset
    hLibrary = nullptr;
}

} // namespace
