// The one header that component code includes for every Windows service it calls.
// On Windows it pulls in the system headers; elsewhere it pulls in the stand-in's
// declarations, which follow the documented names, values and layouts.
#pragma once

#ifdef _WIN32
#ifndef DIRECTINPUT_VERSION
#define DIRECTINPUT_VERSION 0x0700
#endif
#include <windows.h>
#include <commctrl.h>
#include <dinput.h>
#include <ddraw.h>
#include <xinput.h>
#else
#include "win32/win_types.h"
#include "win32/win_kernel.h"
#include "win32/win_user.h"
#include "win32/dinput.h"
#include "win32/ddraw.h"
#include "win32/xinput.h"
#endif
