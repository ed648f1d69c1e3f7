// A small game window that uses the key-configuration component: F1 (or Game > Key
// configuration) opens the dialog with the game window as its parent; afterwards the window
// shows player 1's bindings. Esc quits.
#include <cstdio>
#include <cstring>

#include "app/app_state.h"
#include "input/cinput.h"
#include "keyconfig/assign_label.h"
#include "keyconfig/run_key_config_dialog.h"

#include "game_resource.h"

// The game's own texts stay as it writes them: the component's Shift-JIS charset is an
// option of the component's targets only.
static_assert(sizeof("あ") == 4, "this file is compiled as UTF-8");

namespace {

const char kWindowClass[] = "KeyconfigExampleGame";
const char kCaption[] = "Keyconfig example game";
const char* const kSlotNames[SLOT_COUNT] = {"Up",      "Down",    "Left",    "Right",
                                            "Button1", "Button2", "Button3", "Button4"};

CInput* pGameInput = nullptr;
KeyAssignTable keyTable;
PlayerSettingMap playerMap;
bool bConfigured = false; // the tables hold what the dialog handed out

// One label per slot of player 1's setting, and the setting itself.
void ShowPlayerOneBindings(HWND hWnd) {
    char szText[64];
    if (!bConfigured) {
        SetDlgItemTextA(hWnd, IDC_PLAYER1_SETTING, "Player 1: not configured yet");
        return;
    }
    int setting = playerMap.player[0];
    std::snprintf(szText, sizeof szText, "Player 1: setting %d", setting + 1);
    SetDlgItemTextA(hWnd, IDC_PLAYER1_SETTING, szText);
    for (int k = 0; k < SLOT_COUNT; ++k) {
        char szLabel[ASSIGN_LABEL_SIZE];
        BuildAssignLabel(keyTable.setting[setting].slot[k], szLabel);
        std::snprintf(szText, sizeof szText, "%s: %s", kSlotNames[k], szLabel);
        SetDlgItemTextA(hWnd, IDC_PLAYER1_SLOT_FIRST + k, szText);
    }
}

void CreateLabels(HWND hWnd) {
    HINSTANCE hInstance = AppState.hInstance;
    CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 10, 300, 20, hWnd,
                    reinterpret_cast<HMENU>(IDC_PLAYER1_SETTING), hInstance, nullptr);
    for (int k = 0; k < SLOT_COUNT; ++k)
        CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 40 + 20 * k, 300, 20, hWnd,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_PLAYER1_SLOT_FIRST + k)),
                        hInstance, nullptr);
    CreateWindowExA(0, "STATIC", "F1: key configuration   Esc: quit", WS_CHILD | WS_VISIBLE, 10,
                    210, 300, 20, hWnd, reinterpret_cast<HMENU>(IDC_HINT), hInstance, nullptr);
}

void OpenKeyConfig(HWND hWnd) {
    RunKeyConfigDialog(&keyTable, &playerMap, hWnd, pGameInput);
    bConfigured = true;
    ShowPlayerOneBindings(hWnd);
}

LRESULT CALLBACK GameWindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_CREATE:
        CreateLabels(hWnd);
        ShowPlayerOneBindings(hWnd);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_F1)
            OpenKeyConfig(hWnd);
        else if (wParam == VK_ESCAPE)
            DestroyWindow(hWnd);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDM_KEY_CONFIG)
            OpenKeyConfig(hWnd);
        else if (LOWORD(wParam) == IDM_EXIT)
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
    wc.lpfnWndProc = GameWindowProc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszMenuName = MAKEINTRESOURCEA(IDR_GAME_MENU);
    wc.lpszClassName = kWindowClass;
    if (RegisterClassA(&wc) == 0)
        return 1;

    // The component reads the module and the main window from AppState; the dialog's
    // template comes from the module that owns the parent window, this program.
    std::memset(&AppState, 0, sizeof AppState);
    AppState.pszAppName = kCaption;
    AppState.hInstance = hInstance;
    HWND hWnd = CreateWindowExA(0, kWindowClass, kCaption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, 340, 300, nullptr, nullptr, hInstance, nullptr);
    if (hWnd == nullptr)
        return 1;
    AppState.hMainWnd = hWnd;

    // One input system for the whole game; a failure has been shown, and the dialog still runs.
    pGameInput = new CInput();
    pGameInput->Create("sample.cfg");

    ShowWindow(hWnd, nCmdShow);
    UpdateWindow(hWnd);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    delete pGameInput;
    return static_cast<int>(msg.wParam);
}
