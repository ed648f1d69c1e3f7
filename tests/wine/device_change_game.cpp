// A game window that reads player 1's Up each frame (the default bindings) and calls
// RebuildInputAfterDeviceChange on WM_DEVICECHANGE, for the Wine cases that post it one from
// outside. AppState.hMainWnd stays null unless the environment sets
// DEVICE_CHANGE_MAIN_WINDOW=1. Its window shows "Up: held" or "Up: released", and
// "changes: N rebuilt: yes|no" for the device changes so far and the last one's result.
#include <cstdio>
#include <cstring>

#include "app/app_state.h"
#include "input/cinput.h"
#include "keyconfig/load_key_config.h"
#include "keyconfig/pad_identity.h"
#include "keyconfig/player_input.h"

namespace {

const char kWindowClass[] = "KeyconfigDeviceChangeGame";
const char kCaption[] = "Device change game";
const int IDC_UP = 100;
const int IDC_CHANGES = 101;
const UINT_PTR IDT_FRAME = 1;

CInput* pGameInput = nullptr;
KeyAssignTable keyTable;
PlayerSettingMap playerMap;
CPlayerInput playerInput;
int changes = 0;

void Show(HWND hWnd, int id, const char* pszText) {
    char szOld[64] = "";
    GetDlgItemTextA(hWnd, id, szOld, sizeof szOld);
    if (std::strcmp(szOld, pszText) != 0)
        SetDlgItemTextA(hWnd, id, pszText);
}

LRESULT CALLBACK WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_TIMER:
        playerInput.Update(&keyTable, &playerMap, pGameInput);
        Show(hWnd, IDC_UP, playerInput.IsHeld(0, KEYSLOT_UP) ? "Up: held" : "Up: released");
        return 0;
    case WM_DEVICECHANGE: {
        bool bRebuilt = RebuildInputAfterDeviceChange(pGameInput, &keyTable);
        char szText[64];
        std::snprintf(szText, sizeof szText, "changes: %d rebuilt: %s", ++changes,
                      bRebuilt ? "yes" : "no");
        Show(hWnd, IDC_CHANGES, szText);
        return TRUE;
    }
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE)
            DestroyWindow(hWnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nCmdShow) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kWindowClass;
    if (RegisterClassA(&wc) == 0)
        return 1;
    std::memset(&AppState, 0, sizeof AppState);
    AppState.hInstance = hInstance;
    HWND hWnd = CreateWindowExA(0, kWindowClass, kCaption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, 320, 120, nullptr, nullptr, hInstance, nullptr);
    if (hWnd == nullptr)
        return 1;
    CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 10, 280, 20, hWnd,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_UP)), hInstance, nullptr);
    CreateWindowExA(0, "STATIC", "changes: 0", WS_CHILD | WS_VISIBLE, 10, 35, 280, 20, hWnd,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_CHANGES)), hInstance, nullptr);
    char szMode[4] = "";
    if (GetEnvironmentVariableA("DEVICE_CHANGE_MAIN_WINDOW", szMode, sizeof szMode) > 0 &&
        std::strcmp(szMode, "1") == 0)
        AppState.hMainWnd = hWnd;

    pGameInput = new CInput();
    pGameInput->Create(nullptr);
    LoadKeyConfig(&keyTable, &playerMap, nullptr);
    SetTimer(hWnd, IDT_FRAME, 16, nullptr);
    ShowWindow(hWnd, nCmdShow);
    UpdateWindow(hWnd);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    KillTimer(hWnd, IDT_FRAME);
    delete pGameInput;
    return static_cast<int>(msg.wParam);
}
