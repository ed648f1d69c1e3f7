// The key-configuration component's entry.
#pragma once

#include "keyconfig/key_assign.h"
#include "platform/seam.h"

class CInput;

// Runs the modal key-configuration dialog and hands out the configuration in effect when it
// ends: the assignment table (288 bytes) and the player map (5 bytes). hParent may be null;
// pInput is the caller's input system.
void RunKeyConfigDialog(KeyAssignTable* tableOut, PlayerSettingMap* mapOut, HWND hParent,
                        CInput* pInput);
