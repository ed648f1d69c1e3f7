// CKeyCapture: "press a key for Jump" on a game's own screen, without the dialog. The game
// starts it for one slot and polls it once per frame with its CInput; the first new input is
// captured by the dialog's own rules and named as the dialog names it.
#pragma once

#include <cstdint>

#include "../input/cinput.h"
#include "assign_label.h"
#include "key_assign.h"

enum KeyCaptureStatus {
    KEYCAPTURE_IDLE,     // not started, cancelled, or its input was already reported
    KEYCAPTURE_WAITING,  // started, nothing new yet
    KEYCAPTURE_CAPTURED, // an input: assign and szLabel hold it; the capture is idle again
    KEYCAPTURE_CLEARED,  // Esc: assign is an empty keyboard slot (code UNDEF), szLabel "UNDEF"
    KEYCAPTURE_NO_INPUT, // pInput is null: nothing was read, the capture is as it was
};

class CKeyCapture {
public:
    CKeyCapture();

    // Starts capturing for slot 0..7 (KeySlot) of setting 0..8. Reads the devices once, so
    // that what is held now never counts (the press that chose the menu item must be released
    // and pressed again); pads at or beyond the pad count now are never read. A capture under
    // way starts over. False, and the capture as it was, for a null pInput or a setting or
    // slot out of range.
    bool Start(CInput* pInput, int setting, int slot);

    // One frame: reads the keyboard and the pads through pInput, as the dialog's capture pass
    // does, and reports the first input that became active since the last poll (or since
    // Start): the keyboard before the pads, the lowest scan code first, then pad by pad its
    // first new button, then its directions left, right, up, down (the hat as well when the
    // game turned CInput::bReadHat on). Tab is never captured. A pad that is gone since Start
    // (CInput rebuilt with fewer pads) reads as nothing. While idle it reads nothing.
    // Allocates nothing.
    KeyCaptureStatus Poll(CInput* pInput);

    // Stops waiting (a game's timeout, or its own way back); nothing is captured.
    void Cancel();

    bool IsWaiting() const { return bWaiting; }

    int8_t setting; // as given to Start
    int8_t slot;
    KeyAssign assign;                // the input captured, once reported
    char szLabel[ASSIGN_LABEL_SIZE]; // its label, in the dialog's language (Shift-JIS bytes)
    // The same label as UTF-16 (BuildAssignLabelWide): a key named by a character that code
    // page 932 lacks shows it here, and the table's name in szLabel.
    WCHAR szWideLabel[ASSIGN_LABEL_SIZE];

    bool bWaiting;
    uint32_t padCount; // the pads read: those present at Start, at most MAX_TRACKED_PADS
    KeyboardState prevKeyboard;
    // The devices as the last poll (or Start) read them.
    decltype(PadState::dirFlags) prevPadDirs[MAX_TRACKED_PADS];
    decltype(PadState::buttonFlags) prevPadButtons[MAX_TRACKED_PADS];
};
