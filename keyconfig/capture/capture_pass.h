// One capture pass, shared by the dialog's timer and a game's own rebinding screen: reads the
// keyboard and the pads, finds what became active since the previous pass and hands each
// input that counts to a sink, in the order the inputs count. The sink decides where an input
// goes; the rules of which inputs count live here only.
#pragma once

#include <cstdint>
#include <cstring>

#include "input/cinput.h"
#include "keyconfig/key_assign.h"

// The previous pads of a capture, compared against at every pass.
typedef decltype(PadState::dirFlags) CapturePadDirs[MAX_TRACKED_PADS]; // left, right, up, down
typedef decltype(PadState::buttonFlags) CapturePadButtons[MAX_TRACKED_PADS]; // button 1 first

// The first key whose bit 7 is set in `now` and clear in `before`, or -1.
int FindNewlyPressedKey(const KeyboardState& now, const KeyboardState& before);

// What a newly pressed key stores: the key itself, Esc as an empty keyboard slot (UNDEF).
// False for Tab, which stays the screen's own (it moves the selection) and stores nothing.
bool CapturedKey(int scanCode, KeyAssign* pAssign);

// One pass over the keyboard and `padCount` pads (at most MAX_TRACKED_PADS are read). The
// sink gets, in this order:
//   sink.NewKey(x)            the first newly pressed key x of the keyboard, Tab included;
//                             the other keys of the pass are used up;
//   sink.Store(assign)        that key's assignment, unless it is Tab;
// then pad by pad:
//   sink.NewPadButton(n, b)   pad n's first newly pressed button b (its others are used up),
//   sink.Store(assign)        and its assignment;
//   sink.Store(assign)        each newly active direction of pad n: left, right, up, down.
// An input counts at the pass it becomes active and never while held. The previous states
// advance whatever the sink does; with no pads they stay as they are. Allocates nothing.
template <class Sink>
void RunCapturePass(CInput& input, KeyboardState& prevKeyboard, CapturePadDirs& prevPadDirs,
                    CapturePadButtons& prevPadButtons, uint32_t padCount, Sink& sink) {
    KeyboardState keyboard;
    std::memset(&keyboard, 0, sizeof keyboard);
    input.ReadKeyboard(keyboard);
    // An unchanged keyboard has nothing new.
    int x = std::memcmp(&keyboard, &prevKeyboard, sizeof keyboard) == 0
                ? -1
                : FindNewlyPressedKey(keyboard, prevKeyboard);
    if (x >= 0) {
        sink.NewKey(x);
        KeyAssign key;
        if (CapturedKey(x, &key))
            sink.Store(key);
    }
    std::memcpy(&prevKeyboard, &keyboard, sizeof keyboard);
    if (padCount == 0)
        return;

    CapturePadDirs padDirs;
    CapturePadButtons padButtons;
    if (padCount > uint32_t(MAX_TRACKED_PADS))
        padCount = MAX_TRACKED_PADS;
    // The snapshot is cleared pad by pad, each right before its read (small fixed-size clears
    // and copies cost less than one block operation): a pad that cannot be read shows nothing
    // active, and pads not polled stay clear.
    for (uint32_t n = padCount; n < uint32_t(MAX_TRACKED_PADS); ++n) {
        std::memset(padDirs[n], 0, sizeof padDirs[n]);
        std::memset(padButtons[n], 0, sizeof padButtons[n]);
    }
    static const int16_t DIRECTION_CODES[4] = {PAD_DIR_LEFT, PAD_DIR_RIGHT, PAD_DIR_UP,
                                               PAD_DIR_DOWN};
    for (uint32_t n = 0; n < padCount; ++n) {
        std::memset(padDirs[n], 0, sizeof padDirs[n]);
        std::memset(padButtons[n], 0, sizeof padButtons[n]);
        input.ReadPad(n, padDirs[n], padButtons[n]);
        const int16_t device = int16_t(n);
        // Unchanged flags have nothing newly active.
        if (std::memcmp(padButtons[n], prevPadButtons[n], sizeof padButtons[n]) != 0) {
            for (int b = 0; b < PAD_BUTTON_COUNT; ++b) {
                if (padButtons[n][b] != 1 || prevPadButtons[n][b] == 1)
                    continue;
                sink.NewPadButton(n, b);
                sink.Store(KeyAssign{device, int16_t(b)});
                break;
            }
        }
        if (std::memcmp(padDirs[n], prevPadDirs[n], sizeof padDirs[n]) != 0) {
            for (int d = 0; d < 4; ++d)
                if (padDirs[n][d] == 1 && prevPadDirs[n][d] != 1)
                    sink.Store(KeyAssign{device, DIRECTION_CODES[d]});
        }
    }
    for (int n = 0; n < MAX_TRACKED_PADS; ++n) {
        std::memcpy(prevPadDirs[n], padDirs[n], sizeof padDirs[n]);
        std::memcpy(prevPadButtons[n], padButtons[n], sizeof padButtons[n]);
    }
}
