#include "input/xinput_pads.h"

#include <cstring>

#include "input/xinput_mapping.h"

namespace {

const char* const kLibraries[] = {"xinput1_4.dll", "xinput1_3.dll", "xinput9_1_0.dll"};

uint32_t xinputPadMask = 0;

} // namespace

CXInputPads::CXInputPads()
    : hLibrary(nullptr), pGetState(nullptr), bConnected(), dwLastLook(), pUserOfPad(nullptr) {}

// The library stays loaded: under Wine 8 a thread of XInput's faults once its library is freed,
// and the process then hangs in the debugger. Each creation loads it again (a reference more
// on a library already there).
CXInputPads::~CXInputPads() {
    delete[] pUserOfPad;
}

bool CXInputPads::Load() {
    for (const char* pszLibrary : kLibraries) {
        HMODULE hCandidate = LoadLibraryA(pszLibrary);
        if (hCandidate == nullptr)
            continue;
        // Through void (*)(), the type that converts to any other function's without a word.
        XInputGetStateFunction pFunction = reinterpret_cast<XInputGetStateFunction>(
            reinterpret_cast<void (*)()>(GetProcAddress(hCandidate, "XInputGetState")));
        if (pFunction != nullptr) {
            hLibrary = hCandidate;
            pGetState = pFunction;
            return true;
        }
    }
    return false;
}

void CXInputPads::LookAtEveryUser() {
    DWORD now = GetTickCount();
    for (int user = 0; user < XUSER_MAX_COUNT; ++user) {
        XINPUT_STATE state;
        bConnected[user] = pGetState(DWORD(user), &state) == ERROR_SUCCESS;
        dwLastLook[user] = now;
    }
}

void CXInputPads::ReadUser(int user, BYTE (&dirFlags)[4], BYTE (&buttonFlags)[PAD_BUTTON_COUNT]) {
    XINPUT_STATE state;
    std::memset(&state, 0, sizeof state);
    if (!bConnected[user]) {
        DWORD now = GetTickCount();
        if (now - dwLastLook[user] >= XINPUT_EMPTY_LOOK_INTERVAL) {
            dwLastLook[user] = now;
            bConnected[user] = pGetState(DWORD(user), &state) == ERROR_SUCCESS;
        }
    } else if (pGetState(DWORD(user), &state) != ERROR_SUCCESS) {
        // Pulled out: nothing stays held, and the index is empty from now on.
        std::memset(&state, 0, sizeof state);
        bConnected[user] = false;
        dwLastLook[user] = GetTickCount();
    }
    MapXInputGamepad(state.Gamepad, dirFlags, buttonFlags);
}

uint32_t XInputPadMask() {
    return xinputPadMask;
}

void SetXInputPadMask(uint32_t mask) {
    xinputPadMask = mask;
}
