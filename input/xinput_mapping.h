// What an XInput gamepad's state reads as: the codes DirectInput gives the same pad.
#pragma once

#include "input/cinput.h"
#include "platform/platform.h"

// Buttons 0..9 as DirectInput numbers them (A, B, X, Y, LB, RB, Back, Start, left stick,
// right stick), the triggers as buttons 10 (LT) and 11 (RT) once past
// XINPUT_GAMEPAD_TRIGGER_THRESHOLD, buttons 12..31 never. Directions from the D-pad and the
// left stick: the stick counts from half-way, as a DirectInput axis in -100..100 counts from
// 50 (a thumb value of 16384 or more, -16384 or less; XInput's Y grows upwards).
void MapXInputGamepad(const XINPUT_GAMEPAD& pad, BYTE (&dirFlags)[4],
                      BYTE (&buttonFlags)[PAD_BUTTON_COUNT]);

// Codes of the triggers among a pad's buttons.
constexpr int XINPUT_CODE_LEFT_TRIGGER = 10;
constexpr int XINPUT_CODE_RIGHT_TRIGGER = 11;
