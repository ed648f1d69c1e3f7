// What the sample host keeps for the whole process.
#pragma once

#include "input/cinput.h"
#include "platform/platform.h"

// Cleared at start; its wParam is the process's exit code (0: no message loop fills it).
extern MSG AppMsg;

// The input system is pCInput (input/cinput.h); it lives, devices open, until the process ends.
