// Test driver of the user services: message boxes, the cursor's display count and the keyboard
// layout.
//
// Every MessageBoxA call is recorded. Outside a dialog scenario a box is answered at once
// with the auto-answer (IDOK unless set). Inside a scenario the scenario answers it; a box
// that the scenario leaves unanswered fails the test with a clear message.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform::driver {

// What MessageBoxA was asked to show and what it answered.
struct MessageBoxRecord {
    HWND owner;
    bool bUnicode;              // MessageBoxW (else MessageBoxA)
    std::string text;           // MessageBoxA: the bytes as passed; MessageBoxW: as Shift-JIS
    bool captionIsNull;         // the caller passed a null caption
    std::string caption;        // empty when captionIsNull
    std::u16string wideText;    // what the box shows
    std::u16string wideCaption; // what its caption shows (a null caption: "エラー")
    UINT type;
    int answer;                // what MessageBoxA returned
    int cursorCountWhileShown; // ShowCursor's display count while the box was up
};

const std::vector<MessageBoxRecord>& MessageBoxesShown();
void ClearMessageBoxes();

// The answer given to boxes shown outside a scenario (default IDOK).
void SetMessageBoxAutoAnswer(int answer);

// The cursor's display count (starts at 0; ShowCursor returns the new count).
void SetCursorDisplayCount(int count);
int CursorDisplayCount();

// The keyboard layout in effect (GetKeyboardLayout, MapVirtualKeyExW, ToUnicodeEx), named as
// the X server's keyboard maps are: "us", "de" or "fr". A run starts, and every reset returns,
// with the one the environment variable KEYCONFIG_KEYBOARD_LAYOUT names (US without it).
// False, and the layout unchanged, for any other name.
bool SelectKeyboardLayout(const char* pszName);

} // namespace platform::driver
