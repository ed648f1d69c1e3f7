// State that the capture keeps between passes outside any CConfig.
#pragma once

#include "input/cinput.h"

// The keyboard as the previous capture pass saw it. Starts clear with the process and carries
// over from one dialog to the next, so a key held across dialogs is not captured again.
extern KeyboardState prevKeyboardState;
