// What the dialog shows of the game's choice (SetKeyConfigDialogCaption, SetKeyConfigDialogIcon).
#pragma once

#include "platform/platform.h"

// The caption the game chose, or null for the template's own.
const char* ChosenDialogCaption();

// The icon the game chose, or null for the library's own.
HICON ChosenDialogIcon();
