// Polling: the keyboard and the pads into plain snapshots, with recovery of lost devices.
#include <cstring>

#include "input/cinput.h"

namespace {

// The direction flags (left, right, up, down) of the eight directions of a hat, clockwise
// from north; each direction owns the 45-degree sector centred on it.
const BYTE kHatDirs[8][4] = {
    {0, 0, 1, 0}, {0, 1, 1, 0}, {0, 1, 0, 0}, {0, 1, 0, 1},
    {0, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 0}, {1, 0, 1, 0},
};

// Sets the flags of the direction a hat position (hundredths of a degree) points to. A
// centred hat reads -1 or, on some drivers, 0xFFFF in its low word; both lie past a full
// turn, as does any other value of 36000 or more, and set nothing.
void AddHatDirs(DWORD pov, BYTE (&dirs)[4]) {
    if (pov >= 36000)
        return;
    const BYTE(&hat)[4] = kHatDirs[(pov + 2250) / 4500 % 8];
    for (int i = 0; i < 4; ++i)
        dirs[i] |= hat[i];
}

} // namespace

void CInput::ReadKeyboard(KeyboardState& state) {
    // While a failed rebuild's warning is up there is no keyboard, and Rebuild refuses to
    // run again, so such a read touches nothing.
    if (pKeyboard == nullptr) {
        Rebuild();
        if (pKeyboard == nullptr)
            return;
    }

    HRESULT hr = pKeyboard->GetDeviceState(sizeof(KeyboardState), state);
    if (hr == DI_OK)
        return;
    if (hr == DIERR_INPUTLOST || hr == DIERR_NOTACQUIRED) {
        OutputDebugStringA("入力デバイスのアクセス権を失っているので再取得\n");
        pKeyboard->Acquire();
        pKeyboard->GetDeviceState(sizeof(KeyboardState), state);
        return;
    }
    OutputDebugStringA("予想外のときには初期化しなおす\n");
    Rebuild();
}

void CInput::ReadPad(uint32_t index, BYTE (&dirFlags)[4], BYTE (&buttonFlags)[PAD_BUTTON_COUNT]) {
    if (index >= padCount)
        return;
    if (ReadXInputPad(index, dirFlags, buttonFlags))
        return;

    DIJOYSTATE joy;
    std::memset(&joy, 0, sizeof joy);
    IDirectInputDevice7A* pPad = ppPad[index];
    pPad->Poll();
    HRESULT hr = pPad->GetDeviceState(sizeof joy, &joy);
    if (hr == DIERR_INPUTLOST) {
        OutputDebugStringA("JOY入力デバイスのアクセス権を失っているので再取得\n");
        pPad->Acquire();
        pPad->Poll();
        hr = pPad->GetDeviceState(sizeof joy, &joy);
    }

    // Half of the -100..100 range counts as a direction. The four flags are written at once,
    // so that a caller comparing them as one word reads them back without a stall.
    BYTE dirs[4] = {
        BYTE(joy.lX <= -50 ? 1 : 0), // left
        BYTE(joy.lX >= 50 ? 1 : 0),  // right
        BYTE(joy.lY <= -50 ? 1 : 0), // up
        BYTE(joy.lY >= 50 ? 1 : 0),  // down
    };
    // The cleared record's hat would read north: the hat counts only from a read that worked.
    if (bReadHat && hr == DI_OK)
        AddHatDirs(joy.rgdwPOV[0], dirs);
    std::memcpy(dirFlags, dirs, sizeof dirs);
    for (int i = 0; i < PAD_BUTTON_COUNT; ++i)
        buttonFlags[i] = joy.rgbButtons[i] != 0 ? 1 : 0;
}

void CInput::AcquirePads() {
    for (uint32_t i = 0; i < padCount; ++i)
        if (ppPad[i] != nullptr) // a pad only XInput shows has no device
            ppPad[i]->Acquire();
}
