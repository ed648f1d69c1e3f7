// A small game that uses the key-configuration component. At start it loads the bindings
// saved in an earlier run (LoadKeyConfig); every frame it reads them (CPlayerInput) and moves
// the five players' markers while their directions are held, in another colour while Button1
// is held. It lists player 1's bindings and warns of conflicts (FindKeyConflicts). F1 (or
// Game > Key configuration) opens the dialog with the game window as its parent; its bindings
// apply at once. F2 opens the game's own rebinding screen (rebind_screen.h). Esc quits.
// --config-folder DIR keeps config.sav and config.pad in DIR instead of the current directory.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/app_state.h"
#include "input/cinput.h"
#include "keyconfig/assign_label.h"
#include "keyconfig/key_config_folder.h"
#include "keyconfig/key_conflicts.h"
#include "keyconfig/load_key_config.h"
#include "keyconfig/pad_identity.h"
#include "keyconfig/player_input.h"
#include "keyconfig/run_key_config_dialog.h"

#include "game_resource.h"
#include "markers.h"
#include "rebind_screen.h"

// The game's own texts stay as it writes them: the component's Shift-JIS charset is an
// option of the component's targets only.
static_assert(sizeof("あ") == 4, "this file is compiled as UTF-8");

namespace {

const char kWindowClass[] = "KeyconfigExampleGame";
const char kCaption[] = "Keyconfig example game";
const char kIconName[] = "GAME_ICON"; // game.rc: named, so before the component's icon 101
const char* const kSlotNames[SLOT_COUNT] = {"Up",      "Down",    "Left",    "Right",
                                            "Button1", "Button2", "Button3", "Button4"};
const UINT kFrameMs = 16;

CInput* pGameInput = nullptr;
KeyAssignTable keyTable;
PlayerSettingMap playerMap;
CPlayerInput playerInput;
MarkerField markerField;
bool bInDialog = false; // the dialog reads the devices itself meanwhile
RebindScreen rebindScreen;

// What the start-up load found, for the status line.
void ShowLoadStatus(HWND hWnd, const KeyConfigLoad& load) {
    char szText[256];
    switch (load.status) {
    case KEYCONFIG_LOADED:
        std::snprintf(szText, sizeof szText, "config.sav loaded");
        break;
    case KEYCONFIG_NO_FILE:
        std::snprintf(szText, sizeof szText, "No config.sav: the built-in bindings apply");
        break;
    default:
        // The component's own warning (Shift-JIS, as the window shows ANSI texts). The dialog
        // reports and deletes the file when F1 opens it.
        std::snprintf(szText, sizeof szText,
                      "config.sav not used: %s The built-in bindings apply until F1.",
                      load.pszMessage != nullptr ? load.pszMessage : "");
        break;
    }
    SetDlgItemTextA(hWnd, IDC_LOAD_STATUS, szText);
}

const char* FirstSlotName(uint8_t slotMask) {
    for (int k = 0; k < SLOT_COUNT; ++k)
        if (slotMask >> k & 1)
            return kSlotNames[k];
    return "";
}

// The first conflict in words, and how many more there are.
void ShowConflicts(HWND hWnd) {
    KeyConflictList conflicts;
    char szText[256] = "No conflicts";
    if (FindKeyConflicts(&keyTable, &playerMap, &conflicts) && conflicts.count > 0) {
        const KeyConflict& first = conflicts.conflict[0];
        char szLabel[ASSIGN_LABEL_SIZE];
        BuildAssignLabel(first.input, szLabel);
        int length = 0;
        if (first.kind == KEYCONFLICT_SLOTS)
            length =
                std::snprintf(szText, sizeof szText, "Warning: %s is bound twice in setting %d",
                              szLabel, first.setting[0] + 1);
        else if (first.kind == KEYCONFLICT_PLAYERS)
            length = std::snprintf(szText, sizeof szText,
                                   "Warning: %s is %s of player %d and %s of player %d", szLabel,
                                   FirstSlotName(first.slotMask[0]), first.player[0] + 1,
                                   FirstSlotName(first.slotMask[1]), first.player[1] + 1);
        else
            length =
                std::snprintf(szText, sizeof szText, "Warning: players %d and %d share setting %d",
                              first.player[0] + 1, first.player[1] + 1, first.setting[0] + 1);
        if (conflicts.count > 1 && length > 0 && length < int(sizeof szText))
            std::snprintf(szText + length, sizeof szText - length, " (and %d more)",
                          conflicts.count - 1);
    }
    SetDlgItemTextA(hWnd, IDC_CONFLICTS, szText);
}

// "Up: ↑": the slot's name and its label. Labels are code page 932 (Shift-JIS) whatever the
// system's code page, so the game shows them as UTF-16 through the W call.
void ShowSlot(HWND hWnd, int k, const KeyAssign& assign) {
    char szLabel[ASSIGN_LABEL_SIZE];
    WCHAR szWideLabel[ASSIGN_LABEL_SIZE];
    BuildAssignLabel(assign, szLabel);
    WidenAssignLabel(szLabel, szWideLabel);
    std::wstring text(kSlotNames[k], kSlotNames[k] + std::strlen(kSlotNames[k]));
    text += L": ";
    text += szWideLabel;
    SetDlgItemTextW(hWnd, IDC_PLAYER1_SLOT_FIRST + k, text.c_str());
}

// One label per slot of player 1's setting, and the setting itself.
void ShowPlayerOneBindings(HWND hWnd) {
    char szText[64];
    int setting = GetPlayerSetting(&playerMap, 0);
    if (setting == PLAYER_SETTING_NONE) {
        SetDlgItemTextA(hWnd, IDC_PLAYER1_SETTING, "Player 1: no setting");
        for (int k = 0; k < SLOT_COUNT; ++k)
            SetDlgItemTextA(hWnd, IDC_PLAYER1_SLOT_FIRST + k, "");
        return;
    }
    std::snprintf(szText, sizeof szText, "Player 1: setting %d", setting + 1);
    SetDlgItemTextA(hWnd, IDC_PLAYER1_SETTING, szText);
    for (int k = 0; k < SLOT_COUNT; ++k)
        ShowSlot(hWnd, k, keyTable.setting[setting].slot[k]);
}

// Each marker's position as text: "Player 1: 60,110", with " Button1" while it is held.
void ShowMarkerPositions(HWND hWnd) {
    for (int p = 0; p < PLAYER_COUNT; ++p) {
        const Marker& marker = markerField.marker[p];
        char szText[64];
        std::snprintf(szText, sizeof szText, "Player %d: %d,%d%s", p + 1, marker.x, marker.y,
                      marker.bButton ? " Button1" : "");
        SetDlgItemTextA(hWnd, IDC_MARKER_FIRST + p, szText);
    }
}

void CreateLabel(HWND hWnd, int id, const char* pszText, int x, int y, int width) {
    CreateWindowExA(0, "STATIC", pszText, WS_CHILD | WS_VISIBLE, x, y, width, 20, hWnd,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), AppState.hInstance, nullptr);
}

void CreateLabels(HWND hWnd) {
    CreateLabel(hWnd, IDC_LOAD_STATUS, "", 10, 10, 600);
    CreateLabel(hWnd, IDC_CONFLICTS, "", 10, 35, 600);
    CreateLabel(hWnd, IDC_PLAYER1_SETTING, "", 10, 70, 220);
    for (int k = 0; k < SLOT_COUNT; ++k)
        CreateLabel(hWnd, IDC_PLAYER1_SLOT_FIRST + k, "", 10, 95 + 20 * k, 220);
    for (int p = 0; p < PLAYER_COUNT; ++p)
        CreateLabel(hWnd, IDC_MARKER_FIRST + p, "", 10 + 200 * (p % 3), 300 + 22 * (p / 3), 195);
    CreateLabel(hWnd, IDC_HINT, "F1: key configuration   F2: rebind   Esc: quit", 10, 354, 400);
    CreateRebindLabels(hWnd);
}

void OpenKeyConfig(HWND hWnd) {
    bInDialog = true;
    RunKeyConfigDialog(&keyTable, &playerMap, hWnd, pGameInput);
    bInDialog = false;
    SetDlgItemTextA(hWnd, IDC_LOAD_STATUS, "Bindings from the key configuration");
    ShowPlayerOneBindings(hWnd);
    ShowConflicts(hWnd);
}

// A key while the rebinding screen is open; when it closes after a save, its bindings apply.
void RebindKey(HWND hWnd, WPARAM key) {
    bool bSaved = false;
    if (!RebindScreenKey(hWnd, &rebindScreen, key, pGameInput, &bSaved))
        return;
    if (bSaved) {
        keyTable = rebindScreen.table;
        playerMap = rebindScreen.map;
        SetDlgItemTextA(hWnd, IDC_LOAD_STATUS, "Bindings from the rebinding screen");
        ShowPlayerOneBindings(hWnd);
        ShowConflicts(hWnd);
    }
    InvalidateRect(hWnd, nullptr, TRUE);
}

void PlayFrame(HWND hWnd) {
    if (bInDialog)
        return;
    if (rebindScreen.bOpen) {
        RebindScreenFrame(hWnd, &rebindScreen, pGameInput);
        return;
    }
    playerInput.Update(&keyTable, &playerMap, pGameInput);
    if (StepMarkers(&markerField, playerInput)) {
        ShowMarkerPositions(hWnd);
        InvalidateRect(hWnd, &FIELD_RECT, FALSE);
    }
}

LRESULT CALLBACK GameWindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_CREATE:
        CreateLabels(hWnd);
        return 0;
    case WM_TIMER:
        if (wParam == IDT_FRAME)
            PlayFrame(hWnd);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hDC = BeginPaint(hWnd, &ps);
        PaintMarkers(hDC, markerField);
        EndPaint(hWnd, &ps);
        return 0;
    }
    case WM_KEYDOWN:
        if (rebindScreen.bOpen)
            RebindKey(hWnd, wParam);
        else if (wParam == VK_F1)
            OpenKeyConfig(hWnd);
        else if (wParam == VK_F2)
            OpenRebindScreen(hWnd, &rebindScreen, keyTable, playerMap);
        else if (wParam == VK_ESCAPE)
            DestroyWindow(hWnd);
        return 0;
    case WM_COMMAND:
        if (rebindScreen.bOpen)
            return 0;
        if (LOWORD(wParam) == IDM_KEY_CONFIG)
            OpenKeyConfig(hWnd);
        else if (LOWORD(wParam) == IDM_EXIT)
            DestroyWindow(hWnd);
        return 0;
    case WM_DEVICECHANGE:
        // Pads plugged in or out: read those attached now, each with its bindings (while the
        // dialog is open, once it has ended).
        RebuildInputAfterDeviceChange(pGameInput, &keyTable);
        ShowPlayerOneBindings(hWnd);
        return TRUE;
    case WM_DESTROY:
        KillTimer(hWnd, IDT_FRAME);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

// The folder after --config-folder, or null.
const char* ConfigFolderArgument() {
    for (int i = 1; i + 1 < __argc; ++i)
        if (std::strcmp(__argv[i], "--config-folder") == 0)
            return __argv[i + 1];
    return nullptr;
}

} // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nCmdShow) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = GameWindowProc;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIconA(hInstance, kIconName);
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
                                CW_USEDEFAULT, 640, 440, nullptr, nullptr, hInstance, nullptr);
    if (hWnd == nullptr)
        return 1;
    AppState.hMainWnd = hWnd;

    // One input system for the whole game; a failure has been shown, and the game still runs.
    // Many pads report their D-pad as a hat; it then answers to the pad's directions.
    pGameInput = new CInput();
    pGameInput->bReadHat = true;
    pGameInput->Create("sample.cfg");
    // Bindings stay with their pads from one run to the next (config.pad beside config.sav).
    UsePadIdentityFile(pGameInput);
    // Both files in the folder the player named, else in the current directory.
    const char* pszFolder = ConfigFolderArgument();
    bool bFolderTaken = pszFolder == nullptr || SetKeyConfigFolder(pszFolder);

    // The bindings of the last run, or the defaults; a file the loader refuses is only told
    // here, and left for the dialog to report and delete.
    KeyConfigLoad load;
    LoadKeyConfig(&keyTable, &playerMap, &load);
    ShowLoadStatus(hWnd, load);
    if (!bFolderTaken)
        SetDlgItemTextA(hWnd, IDC_LOAD_STATUS, "--config-folder: the name is too long");
    ShowPlayerOneBindings(hWnd);
    ShowConflicts(hWnd);
    PlaceMarkers(&markerField);
    ShowMarkerPositions(hWnd);
    SetTimer(hWnd, IDT_FRAME, kFrameMs, nullptr);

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
