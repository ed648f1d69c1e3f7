// The XInput stand-in: the gamepads at the four user indexes, XInputGetState and
// XInputGetCapabilities, and the test driver that sets them.
#include <cstring>
#include <string>

#include "platform/common/driver_misuse.h"
#include "platform/common/service_resets.h"
#include "platform/xinput/xinput_driver.h"
#include "platform/xinput/xinput_world.h"

namespace platform::xinput {
namespace {

constexpr int kLibraryCount = 3;
const char* const kLibraryNames[kLibraryCount] = {"xinput1_4", "xinput1_3", "xinput9_1_0"};

struct User {
    bool connected = false;
    XINPUT_STATE state{};
};

struct World {
    bool present[kLibraryCount] = {true, true, true};
    User users[XUSER_MAX_COUNT];
    int emptyQueries = 0;
    int connectedQueries = 0;
    int held = 0;
    int heldAtLastReset = 0;
};

World& TheWorld() {
    static World world;
    return world;
}

// The user a query is about, or null for an index past 3; counts the query.
User* QueriedUser(DWORD dwUserIndex) {
    if (dwUserIndex >= XUSER_MAX_COUNT)
        return nullptr;
    User& user = TheWorld().users[dwUserIndex];
    ++(user.connected ? TheWorld().connectedQueries : TheWorld().emptyQueries);
    return &user;
}

DWORD WINAPI GetState(DWORD dwUserIndex, XINPUT_STATE* pState) {
    User* pUser = QueriedUser(dwUserIndex);
    if (pUser == nullptr || pState == nullptr)
        return ERROR_BAD_ARGUMENTS;
    if (!pUser->connected)
        return ERROR_DEVICE_NOT_CONNECTED;
    *pState = pUser->state;
    return ERROR_SUCCESS;
}

DWORD WINAPI GetCapabilities(DWORD dwUserIndex, DWORD dwFlags, XINPUT_CAPABILITIES* pCapabilities) {
    User* pUser = QueriedUser(dwUserIndex);
    if (pUser == nullptr || pCapabilities == nullptr || (dwFlags & ~DWORD(XINPUT_FLAG_GAMEPAD)))
        return ERROR_BAD_ARGUMENTS;
    if (!pUser->connected)
        return ERROR_DEVICE_NOT_CONNECTED;
    // A gamepad with every control and both motors.
    XINPUT_CAPABILITIES capabilities{};
    capabilities.Type = XINPUT_DEVTYPE_GAMEPAD;
    capabilities.SubType = XINPUT_DEVSUBTYPE_GAMEPAD;
    capabilities.Gamepad.wButtons = 0xF3FF;
    capabilities.Gamepad.bLeftTrigger = 0xFF;
    capabilities.Gamepad.bRightTrigger = 0xFF;
    capabilities.Gamepad.sThumbLX = capabilities.Gamepad.sThumbLY = SHORT(0xFFC0);
    capabilities.Gamepad.sThumbRX = capabilities.Gamepad.sThumbRY = SHORT(0xFFC0);
    capabilities.Vibration.wLeftMotorSpeed = capabilities.Vibration.wRightMotorSpeed = 0xFFFF;
    *pCapabilities = capabilities;
    return ERROR_SUCCESS;
}

// Any function pointer goes through void (*)() to FARPROC, as GetProcAddress hands it out.
template <typename Function> FARPROC AsFarProc(Function* pFunction) {
    return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(pFunction));
}

User& UserAt(int user) {
    if (user < 0 || user >= XUSER_MAX_COUNT)
        platform::driver::RejectDriverMisuse("XInput",
                                             "user indexes are 0..3, not " + std::to_string(user));
    return TheWorld().users[user];
}

// A state that changes takes the next packet number.
User& ChangingUser(int user) {
    User& record = UserAt(user);
    if (!record.connected)
        platform::driver::RejectDriverMisuse("XInput", "no gamepad is connected at user index " +
                                                           std::to_string(user));
    ++record.state.dwPacketNumber;
    return record;
}

} // namespace

int XInputLibraryOfName(const char* pszName) {
    if (pszName == nullptr)
        return -1;
    std::string name;
    for (const char* p = pszName; *p != 0; ++p)
        name += char(*p >= 'A' && *p <= 'Z' ? *p - 'A' + 'a' : *p);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dll") == 0)
        name.resize(name.size() - 4);
    for (int i = 0; i < kLibraryCount; ++i)
        if (name == kLibraryNames[i])
            return i;
    return -1;
}

bool XInputLibraryPresent(int library) {
    return library >= 0 && library < kLibraryCount && TheWorld().present[library];
}

FARPROC XInputExport(const char* pszName) {
    if (pszName == nullptr || IS_INTRESOURCE(pszName))
        return nullptr;
    if (std::strcmp(pszName, "XInputGetState") == 0)
        return AsFarProc(&GetState);
    if (std::strcmp(pszName, "XInputGetCapabilities") == 0)
        return AsFarProc(&GetCapabilities);
    return nullptr;
}

void NoteXInputLibraryLoaded(int delta) {
    TheWorld().held += delta;
}

void ResetXInput() {
    World& world = TheWorld();
    int held = world.held;
    world = World();
    world.heldAtLastReset = held;
}

} // namespace platform::xinput

namespace platform::driver {

using platform::xinput::TheWorld;

const char* XInputLibraryName(XInputLibrary library) {
    switch (library) {
    case XInputLibrary::XInput1_4:
        return "xinput1_4.dll";
    case XInputLibrary::XInput1_3:
        return "xinput1_3.dll";
    case XInputLibrary::XInput9_1_0:
        return "xinput9_1_0.dll";
    }
    return "";
}

void SetXInputLibraryPresent(XInputLibrary library, bool present) {
    TheWorld().present[int(library)] = present;
}

void ConnectXInputGamepad(int user) {
    platform::xinput::User& record = platform::xinput::UserAt(user);
    DWORD packet = record.state.dwPacketNumber;
    record = platform::xinput::User();
    record.connected = true;
    record.state.dwPacketNumber = packet + 1;
}

void DisconnectXInputGamepad(int user) {
    platform::xinput::UserAt(user).connected = false;
}

void SetXInputButtons(int user, WORD buttons) {
    platform::xinput::ChangingUser(user).state.Gamepad.wButtons = buttons;
}

void SetXInputTriggers(int user, BYTE left, BYTE right) {
    XINPUT_GAMEPAD& pad = platform::xinput::ChangingUser(user).state.Gamepad;
    pad.bLeftTrigger = left;
    pad.bRightTrigger = right;
}

void SetXInputThumbs(int user, SHORT leftX, SHORT leftY, SHORT rightX, SHORT rightY) {
    XINPUT_GAMEPAD& pad = platform::xinput::ChangingUser(user).state.Gamepad;
    pad.sThumbLX = leftX;
    pad.sThumbLY = leftY;
    pad.sThumbRX = rightX;
    pad.sThumbRY = rightY;
}

int XInputEmptyQueries() {
    return TheWorld().emptyQueries;
}

int XInputConnectedQueries() {
    return TheWorld().connectedQueries;
}

void ClearXInputQueries() {
    TheWorld().emptyQueries = 0;
    TheWorld().connectedQueries = 0;
}

int XInputLibrariesHeld() {
    return TheWorld().held;
}

int XInputLibrariesHeldAtLastReset() {
    return TheWorld().heldAtLastReset;
}

} // namespace platform::driver
