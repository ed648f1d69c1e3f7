// What the sample host keeps for the whole process.
#pragma once

#include "input/cinput.h"
#include "platform/seam.h"

// Cleared at start; its wParam is the process's exit code (0: no message loop fills it).
extern MSG AppMsg;

// The input system; it lives, devices open, until the process ends.
extern CInput* pCInput;
