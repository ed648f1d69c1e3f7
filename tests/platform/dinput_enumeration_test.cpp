// Creating DirectInput, enumerating the pads and creating devices on them.
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/dinput_fixture.h"

namespace dinput_test {
namespace {

struct Enumeration {
    std::vector<GUID> instances;
    std::vector<DWORD> types;
    std::vector<GUID> products;
    std::vector<std::string> names; // "product / instance"

    int stopAfter = -1; // answer DIENUM_STOP on this call
};

BOOL CALLBACK Collect(LPCDIDEVICEINSTANCEA instance, LPVOID context) {
    Enumeration* seen = static_cast<Enumeration*>(context);
    seen->instances.push_back(instance->guidInstance);
    seen->types.push_back(instance->dwDevType);
    seen->products.push_back(instance->guidProduct);
    seen->names.push_back(std::string(instance->tszProductName) + " / " +
                          instance->tszInstanceName);
    return int(seen->instances.size()) == seen->stopAfter ? DIENUM_STOP : DIENUM_CONTINUE;
}

class EnumerationTest : public DirectInputTest {
protected:
    Enumeration Enumerate(DWORD flags, DWORD type = DIDEVTYPE_JOYSTICK, int stopAfter = -1) {
        Enumeration seen;
        seen.stopAfter = stopAfter;
        EXPECT_EQ(pDirectInput->EnumDevices(type, Collect, &seen, flags), DI_OK);
        return seen;
    }
};

TEST_F(EnumerationTest, AllDevicesReportsInstalledPadsAndAttachedOnlyTheAttachedOnes) {
    int attached = driver::AddPad();
    int detached = driver::AddPad(true, false);
    driver::AddPad(false, false); // not installed
    int last = driver::AddPad();

    Enumeration all = Enumerate(DIEDFL_ALLDEVICES);
    EXPECT_EQ(all.instances, (std::vector<GUID>{driver::PadInstanceGuid(attached),
                                                driver::PadInstanceGuid(detached),
                                                driver::PadInstanceGuid(last)}));
    for (DWORD type : all.types)
        EXPECT_EQ(GET_DIDEVICE_TYPE(type), DIDEVTYPE_JOYSTICK);

    EXPECT_EQ(
        Enumerate(DIEDFL_ATTACHEDONLY).instances,
        (std::vector<GUID>{driver::PadInstanceGuid(attached), driver::PadInstanceGuid(last)}));

    // The order is stable, and follows attaching and detaching.
    driver::AttachPad(detached);
    driver::DetachPad(attached);
    EXPECT_EQ(
        Enumerate(DIEDFL_ATTACHEDONLY).instances,
        (std::vector<GUID>{driver::PadInstanceGuid(detached), driver::PadInstanceGuid(last)}));
}

TEST_F(EnumerationTest, PadsAreReportedWithTheIdentityAndInTheOrderTheTestSets) {
    int first = driver::AddPad();
    int second = driver::AddPad();
    int third = driver::AddPad();
    Enumeration plain = Enumerate(DIEDFL_ALLDEVICES);
    EXPECT_EQ(plain.names, (std::vector<std::string>{"Virtual Pad / Virtual Pad 1",
                                                     "Virtual Pad / Virtual Pad 2",
                                                     "Virtual Pad / Virtual Pad 3"}));
    EXPECT_EQ(plain.products[0], plain.products[2]) << "one model at first";
    EXPECT_NE(plain.instances[0], plain.instances[1]);

    const GUID stick = {0x11111111, 0x2222, 0x3333, {4, 4, 4, 4, 4, 4, 4, 4}};
    const GUID replugged = {0x99999999, 0x2222, 0x3333, {5, 5, 5, 5, 5, 5, 5, 5}};
    driver::SetPadProduct(second, stick, "Arcade Stick");
    driver::SetPadInstance(second, replugged, "Arcade Stick #2");
    driver::SetPadEnumerationOrder({third, second});

    Enumeration set = Enumerate(DIEDFL_ALLDEVICES);
    EXPECT_EQ(set.instances, (std::vector<GUID>{driver::PadInstanceGuid(third), replugged,
                                                driver::PadInstanceGuid(first)}));
    EXPECT_EQ(set.products[1], stick);
    EXPECT_EQ(set.names[1], "Arcade Stick / Arcade Stick #2");
    EXPECT_NE(NewDevice(replugged), nullptr) << "a device is created by the new instance GUID";

    EXPECT_THROW(driver::SetPadInstance(first, replugged, "twin"), std::invalid_argument);
    EXPECT_THROW(driver::SetPadEnumerationOrder({first, first}), std::invalid_argument);
    EXPECT_THROW(driver::SetPadProduct(first, stick, std::string(MAX_PATH, 'x')),
                 std::invalid_argument);
}

TEST_F(EnumerationTest, StopEndsTheEnumerationAtOnce) {
    for (int i = 0; i < 3; ++i)
        driver::AddPad();
    EXPECT_EQ(Enumerate(DIEDFL_ALLDEVICES, DIDEVTYPE_JOYSTICK, 1).instances.size(), 1u);
}

TEST_F(EnumerationTest, KeyboardIsEnumeratedOnlyWhenAskedFor) {
    driver::AddPad();
    EXPECT_EQ(Enumerate(DIEDFL_ALLDEVICES, DIDEVTYPE_KEYBOARD).instances,
              std::vector<GUID>{GUID_SysKeyboard});
    EXPECT_EQ(Enumerate(DIEDFL_ALLDEVICES, 0).instances,
              (std::vector<GUID>{GUID_SysKeyboard, driver::PadInstanceGuid(0)}));
    EXPECT_TRUE(Enumerate(DIEDFL_FORCEFEEDBACK).instances.empty());
}

TEST_F(EnumerationTest, BadArgumentsAreRefused) {
    Enumeration seen;
    EXPECT_EQ(pDirectInput->EnumDevices(DIDEVTYPE_JOYSTICK, nullptr, &seen, 0), DIERR_INVALIDPARAM);
    EXPECT_EQ(pDirectInput->EnumDevices(DIDEVTYPE_JOYSTICK, Collect, &seen, 0x80),
              DIERR_INVALIDPARAM);
}

TEST_F(EnumerationTest, DevicesAreCreatedForTheKeyboardAndInstalledPadsOnly) {
    int detached = driver::AddPad(true, false);
    int uninstalled = driver::AddPad(false, true);
    GUID unknown = GUID_SysKeyboard;
    unknown.Data1 ^= 0x1234;

    EXPECT_NE(NewDevice(GUID_SysKeyboard), nullptr);
    EXPECT_NE(NewDevice(driver::PadInstanceGuid(detached)), nullptr);

    for (GUID guid : {driver::PadInstanceGuid(uninstalled), unknown, GUID_SysMouse}) {
        IDirectInputDevice7A* pDevice = reinterpret_cast<IDirectInputDevice7A*>(1);
        EXPECT_EQ(pDirectInput->CreateDeviceEx(guid, IID_IDirectInputDevice7A,
                                               reinterpret_cast<LPVOID*>(&pDevice), nullptr),
                  DIERR_DEVICENOTREG);
        EXPECT_EQ(pDevice, nullptr);
    }
}

TEST(DirectInputCreation, TakesVersionSevenForAnInstance) {
    driver::ResetPlatform();
    struct Case {
        HINSTANCE instance;
        DWORD version;
        HRESULT expected;
    } cases[] = {
        {platform::ProgramInstance(), 0x0700, DI_OK},
        {platform::ProgramInstance(), 0x0800, DIERR_OLDDIRECTINPUTVERSION},
        {nullptr, 0x0700, DIERR_INVALIDPARAM},
    };
    for (const Case& c : cases) {
        IDirectInput7A* pDirectInput = reinterpret_cast<IDirectInput7A*>(1);
        EXPECT_EQ(DirectInputCreateEx(c.instance, c.version, IID_IDirectInput7A,
                                      reinterpret_cast<LPVOID*>(&pDirectInput), nullptr),
                  c.expected)
            << std::hex << c.version;
        if (c.expected == DI_OK)
            EXPECT_EQ(pDirectInput->Release(), 0u);
        else
            EXPECT_EQ(pDirectInput, nullptr);
    }
    EXPECT_TRUE(driver::LiveDiObjects().empty());
}

} // namespace
} // namespace dinput_test
