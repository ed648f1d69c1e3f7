// How each part of the stand-in returns to its start state. Each is defined beside the state it
// resets; ResetPlatform (platform/common/platform_reset.cpp) calls every one.
#pragma once

namespace platform {

void ResetRecording(); // recording off

// Kernel
void ResetFileFaults();   // no faults, no slow writes, no record of calls
void ResetOpenFiles();    // every handle left open closed
void ResetPowerCut();     // the power on, no cut scheduled, nothing unflushed remembered
void ResetDebugOutput();  // no traces; STANDIN_DEBUG_ECHO read again
void ResetVirtualClock(); // virtual time at 0
void ResetAnsiCodePage(); // code page 932, UI language Japanese

void ResetLibraryLoader(); // no library loaded, no load asked for

// User
void ResetWindows(); // no windows
void ResetFocus();
void ResetKeyState();       // no key down
void ResetKeyboardLayout(); // KEYCONFIG_KEYBOARD_LAYOUT's, else US
void ResetMessageQueue();
void ResetTimers();
void ResetFrontEnd();     // the built-in pacing
void ResetMessageBoxes(); // none recorded, auto-answer IDOK
void ResetCursor();       // display count 0
void ResetIcons();        // none loaded
namespace ui {
void ResetUserInput(); // Alt up
} // namespace ui

// DirectInput: no pads, no key down, no faults, no call log; objects still alive are
// reported as leaks and kept (platform/common/platform_reset.h).
namespace dinput {
void ResetDirectInput();
} // namespace dinput

// XInput: all three libraries there, every user index empty, no queries counted; the count of
// library references still held is kept for the driver to read (a program may keep XInput
// loaded to its end, as the component does).
namespace xinput {
void ResetXInput();
} // namespace xinput

// DirectDraw: no flips recorded, FlipToGDISurface answers DD_OK; objects still alive are
// reported as leaks and kept.
namespace ddraw {
void ResetDirectDraw();
} // namespace ddraw

} // namespace platform
