// The XInput side of an input system that reads XInput (CInput::bReadXInput): the library
// loaded at run time, the user index each XInput pad reads, and when each empty user index
// was last looked at.
#pragma once

#include <cstdint>

#include "input/cinput.h"
#include "platform/platform.h"

typedef DWORD(WINAPI* XInputGetStateFunction)(DWORD dwUserIndex, XINPUT_STATE* pState);

// An empty user index is looked at again at most this often (a query of one is slow).
constexpr DWORD XINPUT_EMPTY_LOOK_INTERVAL = 1000;

// A pad index that DirectInput reads.
constexpr int8_t XINPUT_NO_USER = -1;

class CXInputPads {
public:
    CXInputPads();
    ~CXInputPads(); // leaves the library loaded (xinput_pads.cpp says why)
    CXInputPads(const CXInputPads&) = delete;
    CXInputPads& operator=(const CXInputPads&) = delete;

    // xinput1_4.dll, else xinput1_3.dll, else xinput9_1_0.dll; false when none gives
    // XInputGetState (the pads are then DirectInput's, as without the reader).
    bool Load();
    // Looks at every user index, as a creation does (after a device change).
    void LookAtEveryUser();
    // One read of a user index into the flags; nothing held while it is empty, and an empty
    // index is queried at most once every XINPUT_EMPTY_LOOK_INTERVAL ms.
    void ReadUser(int user, BYTE (&dirFlags)[4], BYTE (&buttonFlags)[PAD_BUTTON_COUNT]);

    HMODULE hLibrary;
    XInputGetStateFunction pGetState;
    bool bConnected[XUSER_MAX_COUNT];
    DWORD dwLastLook[XUSER_MAX_COUNT]; // GetTickCount of the last query of an empty index
    int8_t* pUserOfPad;                // padCount entries: the user index, or XINPUT_NO_USER
};

// The pad indexes (bit i for pad i, pads 0..31) that the input system created last reads
// through XInput; 0 after a creation without the reader. Labels name these pads' buttons.
uint32_t XInputPadMask();
void SetXInputPadMask(uint32_t mask);
