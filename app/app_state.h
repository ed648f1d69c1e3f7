// The application descriptor that the component shares with the application around it.
#pragma once

#include "../platform/platform.h"

struct APP_STATE {
    const char* pszAppName;    // the application's name
    HINSTANCE hInstance;       // the process's module instance
    HWND hMainWnd;             // the application's main window (owner of message boxes)
    IDirectDraw7* pDirectDraw; // the application's display object; not owned
    BYTE bFullScreen;          // non-zero while the display runs full screen
};

extern APP_STATE AppState;
