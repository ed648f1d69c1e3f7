#include "input/xinput_mapping.h"

#include <cstring>

namespace {

// wButtons bit of codes 0..9.
const WORD kButtonBits[10] = {
    XINPUT_GAMEPAD_A,
    XINPUT_GAMEPAD_B,
    XINPUT_GAMEPAD_X,
    XINPUT_GAMEPAD_Y,
    XINPUT_GAMEPAD_LEFT_SHOULDER,
    XINPUT_GAMEPAD_RIGHT_SHOULDER,
    XINPUT_GAMEPAD_BACK,
    XINPUT_GAMEPAD_START,
    XINPUT_GAMEPAD_LEFT_THUMB,
    XINPUT_GAMEPAD_RIGHT_THUMB,
};

// Half of a thumb's range: -32768..32767 scaled to -100..100 reaches 50 here.
constexpr int kHalfThumb = 16384;

BYTE Flag(bool bOn) {
    return bOn ? 1 : 0;
}

} // namespace

void MapXInputGamepad(const XINPUT_GAMEPAD& pad, BYTE (&dirFlags)[4],
                      BYTE (&buttonFlags)[PAD_BUTTON_COUNT]) {
    const WORD buttons = pad.wButtons;
    // Written at once, as the DirectInput read writes them.
    BYTE dirs[4] = {
        Flag((buttons & XINPUT_GAMEPAD_DPAD_LEFT) || pad.sThumbLX <= -kHalfThumb),
        Flag((buttons & XINPUT_GAMEPAD_DPAD_RIGHT) || pad.sThumbLX >= kHalfThumb),
        Flag((buttons & XINPUT_GAMEPAD_DPAD_UP) || pad.sThumbLY >= kHalfThumb),
        Flag((buttons & XINPUT_GAMEPAD_DPAD_DOWN) || pad.sThumbLY <= -kHalfThumb),
    };
    std::memcpy(dirFlags, dirs, sizeof dirs);
    BYTE flags[PAD_BUTTON_COUNT] = {};
    for (int code = 0; code < 10; ++code)
        flags[code] = Flag(buttons & kButtonBits[code]);
    flags[XINPUT_CODE_LEFT_TRIGGER] = Flag(pad.bLeftTrigger > XINPUT_GAMEPAD_TRIGGER_THRESHOLD);
    flags[XINPUT_CODE_RIGHT_TRIGGER] = Flag(pad.bRightTrigger > XINPUT_GAMEPAD_TRIGGER_THRESHOLD);
    std::memcpy(buttonFlags, flags, sizeof flags);
}
