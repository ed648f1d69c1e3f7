// XInput as documented, loaded at run time: each library and its two functions, and user
// indexes with no controller.
#include <gtest/gtest.h>

#include "platform/platform.h"

namespace {

typedef DWORD(WINAPI* GetStateFunction)(DWORD, XINPUT_STATE*);
typedef DWORD(WINAPI* GetCapabilitiesFunction)(DWORD, DWORD, XINPUT_CAPABILITIES*);

template <typename Function> Function Export(HMODULE hModule, const char* pszName) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(GetProcAddress(hModule, pszName)));
}

const char* const kLibraries[] = {"xinput1_4.dll", "xinput1_3.dll", "xinput9_1_0.dll"};

TEST(XInputValues, RecordsAndConstants) {
    EXPECT_EQ(sizeof(XINPUT_GAMEPAD), 12u);
    EXPECT_EQ(sizeof(XINPUT_STATE), 16u);
    EXPECT_EQ(sizeof(XINPUT_CAPABILITIES), 20u);
    EXPECT_EQ(XINPUT_GAMEPAD_TRIGGER_THRESHOLD, 30);
    EXPECT_EQ(XUSER_MAX_COUNT, 4);
    EXPECT_EQ(XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_B | XINPUT_GAMEPAD_X | XINPUT_GAMEPAD_Y, 0xF000);
    EXPECT_EQ(XINPUT_GAMEPAD_LEFT_SHOULDER | XINPUT_GAMEPAD_RIGHT_SHOULDER, 0x0300);
    EXPECT_EQ(XINPUT_GAMEPAD_START | XINPUT_GAMEPAD_BACK, 0x0030);
    EXPECT_EQ(XINPUT_GAMEPAD_LEFT_THUMB | XINPUT_GAMEPAD_RIGHT_THUMB, 0x00C0);
    EXPECT_EQ(XINPUT_GAMEPAD_DPAD_UP | XINPUT_GAMEPAD_DPAD_DOWN | XINPUT_GAMEPAD_DPAD_LEFT |
                  XINPUT_GAMEPAD_DPAD_RIGHT,
              0x000F);
    EXPECT_EQ(ERROR_DEVICE_NOT_CONNECTED, 1167);
}

// No controller is connected where this runs: every user index answers so, every library.
TEST(XInputLibraries, EachLoadsAndFindsNoController) {
    for (const char* pszLibrary : kLibraries) {
        SCOPED_TRACE(pszLibrary);
        HMODULE hLibrary = LoadLibraryA(pszLibrary);
        ASSERT_NE(hLibrary, nullptr);
        auto pGetState = Export<GetStateFunction>(hLibrary, "XInputGetState");
        auto pGetCapabilities = Export<GetCapabilitiesFunction>(hLibrary, "XInputGetCapabilities");
        ASSERT_NE(pGetState, nullptr);
        ASSERT_NE(pGetCapabilities, nullptr);
        for (DWORD user = 0; user < XUSER_MAX_COUNT; ++user) {
            XINPUT_STATE state;
            XINPUT_CAPABILITIES capabilities;
            EXPECT_EQ(pGetState(user, &state), DWORD(ERROR_DEVICE_NOT_CONNECTED)) << user;
            EXPECT_EQ(pGetCapabilities(user, XINPUT_FLAG_GAMEPAD, &capabilities),
                      DWORD(ERROR_DEVICE_NOT_CONNECTED))
                << user;
        }
        XINPUT_STATE state;
        EXPECT_EQ(pGetState(XUSER_MAX_COUNT, &state), DWORD(ERROR_BAD_ARGUMENTS));
        // Not freed: under Wine a thread of XInput's faults once its library is unloaded.
    }
}

TEST(XInputLibraries, AnUnknownFunctionIsNotFound) {
    HMODULE hLibrary = LoadLibraryA("XINPUT1_4.DLL");
    ASSERT_NE(hLibrary, nullptr);
    SetLastError(0);
    EXPECT_EQ(GetProcAddress(hLibrary, "XInputGetNothing"), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PROC_NOT_FOUND));
}

} // namespace
