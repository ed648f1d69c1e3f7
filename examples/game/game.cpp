// A small game that uses the key-configuration component. At start it loads the bindings
// saved in an earlier run (LoadKeyConfig); every frame it reads them (CPlayerInput) and moves
// the five players' markers while their directions are held, in another colour while Button1
// is held. It lists player 1's bindings and warns of conflicts (FindKeyConflicts). F1 (or
// Game > Key configuration) opens the dialog with the game window as its parent; its bindings
// apply at once. F2 opens the game's own rebinding screen (rebind_screen.h). Esc quits.
// --config-folder DIR keeps config.sav and config.pad in DIR instead of the current directory
// (any name: the command line is read as UTF-16).
// The component and the game speak the player's language (game_texts.h) unless --english or
// --japanese chooses one. --own-caption gives the dialog the game's own caption and icon.
#include <cstring>
#include <cwchar>
#include <string>

#include "app/app_state.h"
#include "input/cinput.h"
#include "keyconfig/assign_label.h"
#include "keyconfig/key_config_dialog_caption.h"
#include "keyconfig/key_config_folder.h"
#include "keyconfig/key_config_language.h"
#include "keyconfig/key_config_texts.h"
#include "keyconfig/key_conflicts.h"
#include "keyconfig/load_key_config.h"
#include "keyconfig/pad_identity.h"
#include "keyconfig/player_input.h"
#include "keyconfig/run_key_config_dialog.h"

#include "game_resource.h"
#include "game_texts.h"
#include "markers.h"
#include "rebind_screen.h"

#include <shellapi.h> // after windows.h, which the component's headers bring

namespace {

const wchar_t kWindowClass[] = L"KeyconfigExampleGame";
const wchar_t kIconName[] = L"GAME_ICON"; // game.rc: named, so before the component's icon 101
const UINT kFrameMs = 16;

CInput* pGameInput = nullptr;
KeyAssignTable keyTable;
PlayerSettingMap playerMap;
CPlayerInput playerInput;
MarkerField markerField;
bool bInDialog = false; // the dialog reads the devices itself meanwhile
RebindScreen rebindScreen;

// The first conflict in the component's words, and how many more there are.
void ShowConflicts(HWND hWnd) {
    KeyConflictList conflicts;
    std::wstring text = GameText(GAMETEXT_NO_CONFLICTS);
    if (FindKeyConflicts(&keyTable, &playerMap, &conflicts) && conflicts.count > 0) {
        char szText[KEY_CONFLICT_TEXT_SIZE];
        DescribeKeyConflict(&conflicts.conflict[0], szText, int(sizeof szText));
        text = ComponentWide(szText);
        if (conflicts.count > 1)
            text += GameText(GAMETEXT_MORE_CONFLICTS, {std::to_wstring(conflicts.count - 1)});
    }
    ShowGameText(hWnd, IDC_CONFLICTS, text);
}

// "Up: ↑": the slot's name and its label.
void ShowSlot(HWND hWnd, int k, const KeyAssign& assign) {
    WCHAR szWideLabel[ASSIGN_LABEL_SIZE];
    BuildAssignLabelWide(assign, szWideLabel);
    ShowGameText(hWnd, IDC_PLAYER1_SLOT_FIRST + k,
                 ComponentWide(KeySlotName(k)) + L": " + szWideLabel);
}

// One label per slot of player 1's setting, and the setting itself.
void ShowPlayerOneBindings(HWND hWnd) {
    int setting = GetPlayerSetting(&playerMap, 0);
    if (setting == PLAYER_SETTING_NONE) {
        ShowGameText(hWnd, IDC_PLAYER1_SETTING, GameText(GAMETEXT_PLAYER_NO_SETTING, {L"1"}));
        for (int k = 0; k < SLOT_COUNT; ++k)
            ShowGameText(hWnd, IDC_PLAYER1_SLOT_FIRST + k, L"");
        return;
    }
    ShowGameText(hWnd, IDC_PLAYER1_SETTING,
                 GameText(GAMETEXT_PLAYER_SETTING, {L"1", std::to_wstring(setting + 1)}));
    for (int k = 0; k < SLOT_COUNT; ++k)
        ShowSlot(hWnd, k, keyTable.setting[setting].slot[k]);
}

// Each marker's position as text: "Player 1: 60,110", with " Button 1" while it is held.
void ShowMarkerPositions(HWND hWnd) {
    for (int p = 0; p < PLAYER_COUNT; ++p) {
        const Marker& marker = markerField.marker[p];
        std::wstring text =
            GameText(GAMETEXT_MARKER, {std::to_wstring(p + 1), std::to_wstring(marker.x),
                                       std::to_wstring(marker.y)});
        if (marker.bButton)
            text += L" " + ComponentWide(KeySlotName(KEYSLOT_BUTTON1));
        ShowGameText(hWnd, IDC_MARKER_FIRST + p, text);
    }
}

void CreateLabel(HWND hWnd, int id, int x, int y, int width) {
    CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, x, y, width, 20, hWnd,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), AppState.hInstance, nullptr);
}

void CreateLabels(HWND hWnd) {
    CreateLabel(hWnd, IDC_LOAD_STATUS, 10, 10, 600);
    CreateLabel(hWnd, IDC_CONFLICTS, 10, 35, 600);
    CreateLabel(hWnd, IDC_PLAYER1_SETTING, 10, 70, 220);
    for (int k = 0; k < SLOT_COUNT; ++k)
        CreateLabel(hWnd, IDC_PLAYER1_SLOT_FIRST + k, 10, 95 + 20 * k, 220);
    for (int p = 0; p < PLAYER_COUNT; ++p)
        CreateLabel(hWnd, IDC_MARKER_FIRST + p, 10 + 200 * (p % 3), 300 + 22 * (p / 3), 195);
    CreateLabel(hWnd, IDC_HINT, 10, 354, 400);
    ShowGameText(hWnd, IDC_HINT, GameText(GAMETEXT_HINT));
    CreateRebindLabels(hWnd);
}

void OpenKeyConfig(HWND hWnd) {
    bInDialog = true;
    RunKeyConfigDialog(&keyTable, &playerMap, hWnd, pGameInput);
    bInDialog = false;
    ShowGameText(hWnd, IDC_LOAD_STATUS, GameText(GAMETEXT_FROM_DIALOG));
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
        ShowGameText(hWnd, IDC_LOAD_STATUS, GameText(GAMETEXT_FROM_REBIND_SCREEN));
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
    case WM_ACTIVATE:
        // The pads of the foreground mode (after a rebuild) lose their acquisition with the
        // focus, and a pad read does not acquire again: the game does, when it is back.
        if (LOWORD(wParam) != WA_INACTIVE && pGameInput != nullptr)
            pGameInput->AcquirePads();
        return DefWindowProcW(hWnd, uMsg, wParam, lParam);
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
    return DefWindowProcW(hWnd, uMsg, wParam, lParam);
}

// The folder after --config-folder, read as UTF-16 so that any folder name will do whatever
// the ANSI code page can write; false when the option is not given.
bool ConfigFolderArgument(std::wstring* pFolder) {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr)
        return false;
    bool bGiven = false;
    for (int i = 1; i + 1 < argc && !bGiven; ++i)
        if (std::wcscmp(argv[i], L"--config-folder") == 0) {
            *pFolder = argv[i + 1];
            bGiven = true;
        }
    LocalFree(argv);
    return bGiven;
}

// The language of the component and of the game's texts: the player's (Japanese on a Japanese
// Windows, English elsewhere) unless --english or --japanese chooses one.
int LanguageArgument() {
    for (int i = 1; i < __argc; ++i) {
        if (std::strcmp(__argv[i], "--english") == 0)
            return KEYCONFIG_LANGUAGE_ENGLISH;
        if (std::strcmp(__argv[i], "--japanese") == 0)
            return KEYCONFIG_LANGUAGE_JAPANESE;
    }
    return KEYCONFIG_LANGUAGE_USER;
}

bool HasArgument(const char* pszName) {
    for (int i = 1; i < __argc; ++i)
        if (std::strcmp(__argv[i], pszName) == 0)
            return true;
    return false;
}

} // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nCmdShow) {
    SetKeyConfigLanguage(LanguageArgument());
    // A Unicode window: its caption and menu in the game's language whatever the code page.
    WNDCLASSW wc{};
    wc.lpfnWndProc = GameWindowProc;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIconW(hInstance, kIconName);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszMenuName = MAKEINTRESOURCEW(GameMenuId());
    wc.lpszClassName = kWindowClass;
    if (RegisterClassW(&wc) == 0)
        return 1;

    // The component reads the module and the main window from AppState; the dialog's
    // template comes from the module that owns the parent window, this program.
    std::memset(&AppState, 0, sizeof AppState);
    AppState.pszAppName = "Keyconfig example game";
    AppState.hInstance = hInstance;
    HWND hWnd = CreateWindowExW(0, kWindowClass, GameText(GAMETEXT_CAPTION).c_str(),
                                WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 640, 440,
                                nullptr, nullptr, hInstance, nullptr);
    if (hWnd == nullptr)
        return 1;
    AppState.hMainWnd = hWnd;
    if (HasArgument("--own-caption")) {
        // The game's name and icon on the dialog, in the language chosen above.
        SetKeyConfigDialogCaption(GameTextForComponent(GameText(GAMETEXT_DIALOG_CAPTION)).c_str());
        SetKeyConfigDialogIcon(wc.hIcon);
    }

    // One input system for the whole game; a failure has been shown, and the game still runs.
    // Many pads report their D-pad as a hat; it then answers to the pad's directions. Xbox-style
    // pads are read through XInput: both triggers, and labels that say what is on the buttons.
    pGameInput = new CInput();
    pGameInput->bReadHat = true;
    pGameInput->bReadXInput = true;
    pGameInput->Create("sample.cfg");
    // Bindings stay with their pads from one run to the next (config.pad beside config.sav).
    UsePadIdentityFile(pGameInput);
    // Both files in the folder the player named, else in the current directory.
    std::wstring folder;
    bool bFolderTaken = !ConfigFolderArgument(&folder) || SetKeyConfigFolderW(folder.c_str());

    // The bindings of the last run, or the defaults; a file the loader refuses is only told
    // here, and left for the dialog to report and delete.
    KeyConfigLoad load;
    LoadKeyConfig(&keyTable, &playerMap, &load);
    ShowGameText(hWnd, IDC_LOAD_STATUS,
                 bFolderTaken ? ComponentWide(KeyConfigLoadText(&load))
                              : GameText(GAMETEXT_FOLDER_TOO_LONG));
    ShowPlayerOneBindings(hWnd);
    ShowConflicts(hWnd);
    PlaceMarkers(&markerField);
    ShowMarkerPositions(hWnd);
    SetTimer(hWnd, IDT_FRAME, kFrameMs, nullptr);

    ShowWindow(hWnd, nCmdShow);
    UpdateWindow(hWnd);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    delete pGameInput;
    return static_cast<int>(msg.wParam);
}
