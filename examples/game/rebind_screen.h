// The game's own rebinding screen, drawn in its window without the dialog. F2 opens it with
// player 1's Up selected; Tab and Shift+Tab move the selection over the players' slots; Enter
// waits for the next new input (the Enter itself is held, so it does not count) and stores it
// in the selected slot, swapping with the slot of the setting that held it; F2 saves and
// closes, F3 closes without saving.
#pragma once

#include <windows.h>

#include "input/cinput.h"
#include "keyconfig/key_assign.h"
#include "keyconfig/key_capture.h"

struct RebindScreen {
    bool bOpen;
    int player; // selected: player 0..4 and slot 0..7
    int slot;
    CKeyCapture capture;
    DWORD captureStartMs; // for the timeout
    KeyAssignTable table; // what the screen edits; the game's own until F2 saves it
    PlayerSettingMap map;
};

// The screen's labels, hidden until it opens.
void CreateRebindLabels(HWND hWnd);

void OpenRebindScreen(HWND hWnd, RebindScreen* pScreen, const KeyAssignTable& table,
                      const PlayerSettingMap& map);

// A key the game's window received while the screen is open. True when the screen has closed;
// *pbSaved then tells whether it saved (the game then takes the screen's table and map).
bool RebindScreenKey(HWND hWnd, RebindScreen* pScreen, WPARAM key, CInput* pInput, bool* pbSaved);

// One frame while the screen is open: polls the capture.
void RebindScreenFrame(HWND hWnd, RebindScreen* pScreen, CInput* pInput);
