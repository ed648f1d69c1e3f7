// The rebinding screen: CKeyCapture, SetKeySlot, FindKeyConflicts and SaveKeyConfig, with
// the component's own names and sentences.
#include "rebind_screen.h"

#include <string>

#include "game_resource.h"
#include "game_texts.h"
#include "keyconfig/key_config_texts.h"
#include "keyconfig/key_conflicts.h"
#include "keyconfig/key_edit.h"
#include "keyconfig/player_input.h"
#include "keyconfig/save_key_config.h"

namespace {

const DWORD kCaptureTimeoutMs = 5000;

int SelectedSetting(const RebindScreen& screen) {
    return GetPlayerSetting(&screen.map, screen.player);
}

// "Player 1 (setting 1)" and the eight slots of that player, the selected one marked.
void ShowSlots(HWND hWnd, const RebindScreen& screen) {
    int setting = SelectedSetting(screen);
    std::wstring player = std::to_wstring(screen.player + 1);
    ShowGameText(hWnd, IDC_REBIND_TITLE,
                 setting == PLAYER_SETTING_NONE
                     ? GameText(GAMETEXT_REBIND_TITLE_NONE, {player})
                     : GameText(GAMETEXT_REBIND_TITLE, {player, std::to_wstring(setting + 1)}));
    for (int k = 0; k < SLOT_COUNT; ++k) {
        std::wstring line = k == screen.slot ? L"> " : L"  ";
        line += ComponentWide(KeySlotName(k));
        if (setting != PLAYER_SETTING_NONE) {
            WCHAR szLabel[ASSIGN_LABEL_SIZE];
            BuildAssignLabelWide(screen.table.setting[setting].slot[k], szLabel);
            line += L": ";
            line += szLabel;
        }
        ShowGameText(hWnd, IDC_REBIND_SLOT_FIRST + k, line);
    }
}

void ShowConflict(HWND hWnd, const RebindScreen& screen) {
    KeyConflictList conflicts;
    char szText[KEY_CONFLICT_TEXT_SIZE] = "";
    if (FindKeyConflicts(&screen.table, &screen.map, &conflicts) && conflicts.count > 0)
        DescribeKeyConflict(&conflicts.conflict[0], szText, int(sizeof szText));
    ShowGameText(hWnd, IDC_REBIND_CONFLICT,
                 szText[0] != '\0' ? ComponentWide(szText) : GameText(GAMETEXT_NO_CONFLICTS));
}

void ShowStatus(HWND hWnd, const std::wstring& text) {
    ShowGameText(hWnd, IDC_REBIND_STATUS, text);
}

void ShowScreen(HWND hWnd, bool bShow) {
    for (int id = IDC_REBIND_TITLE; id <= IDC_REBIND_HINT; ++id)
        ShowWindow(GetDlgItem(hWnd, id), bShow ? SW_SHOW : SW_HIDE);
}

// Tab: the next slot, after Button4 the next player's Up; Shift+Tab back.
void MoveSelection(RebindScreen* pScreen, int step) {
    int place = pScreen->player * SLOT_COUNT + pScreen->slot;
    int count = PLAYER_COUNT * SLOT_COUNT;
    place = (place + step + count) % count;
    pScreen->player = place / SLOT_COUNT;
    pScreen->slot = place % SLOT_COUNT;
}

void StartCapture(HWND hWnd, RebindScreen* pScreen, CInput* pInput) {
    int setting = SelectedSetting(*pScreen);
    if (setting == PLAYER_SETTING_NONE || !pScreen->capture.Start(pInput, setting, pScreen->slot)) {
        ShowStatus(hWnd, GameText(GAMETEXT_REBIND_NO_SETTING));
        return;
    }
    pScreen->captureStartMs = GetTickCount();
    ShowStatus(hWnd, GameText(GAMETEXT_REBIND_PRESS, {ComponentWide(KeySlotName(pScreen->slot))}));
}

void Close(HWND hWnd, RebindScreen* pScreen) {
    pScreen->capture.Cancel();
    pScreen->bOpen = false;
    ShowScreen(hWnd, false);
}

} // namespace

void CreateRebindLabels(HWND hWnd) {
    // Over the play field; the conflict's sentence may take two lines.
    auto create = [hWnd](int id, int y, int height) {
        CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 250, y, 380, height, hWnd,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                        GetModuleHandleW(nullptr), nullptr);
    };
    create(IDC_REBIND_TITLE, 75, 20);
    for (int k = 0; k < SLOT_COUNT; ++k)
        create(IDC_REBIND_SLOT_FIRST + k, 97 + 17 * k, 17);
    create(IDC_REBIND_STATUS, 234, 18);
    create(IDC_REBIND_CONFLICT, 252, 32);
    create(IDC_REBIND_HINT, 284, 16);
    ShowGameText(hWnd, IDC_REBIND_HINT, GameText(GAMETEXT_REBIND_HINT));
}

void OpenRebindScreen(HWND hWnd, RebindScreen* pScreen, const KeyAssignTable& table,
                      const PlayerSettingMap& map) {
    pScreen->bOpen = true;
    pScreen->player = 0;
    pScreen->slot = KEYSLOT_UP;
    pScreen->capture.Cancel();
    pScreen->table = table;
    pScreen->map = map;
    ShowSlots(hWnd, *pScreen);
    ShowConflict(hWnd, *pScreen);
    ShowStatus(hWnd, GameText(GAMETEXT_REBIND_READY));
    ShowScreen(hWnd, true);
    InvalidateRect(hWnd, nullptr, TRUE);
}

bool RebindScreenKey(HWND hWnd, RebindScreen* pScreen, WPARAM key, CInput* pInput, bool* pbSaved) {
    *pbSaved = false;
    // While the capture waits, every key is its to take (Tab, which it never takes, included).
    if (pScreen->capture.IsWaiting())
        return false;
    switch (key) {
    case VK_TAB:
        MoveSelection(pScreen, GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
        ShowSlots(hWnd, *pScreen);
        return false;
    case VK_RETURN:
        StartCapture(hWnd, pScreen, pInput);
        return false;
    case VK_F2: {
        KeyConfigSave save;
        SaveKeyConfig(&pScreen->table, &pScreen->map, &save);
        if (save.status != KEYCONFIG_SAVED) {
            ShowStatus(hWnd, ComponentWide(KeyConfigSaveText(&save))); // the screen stays open
            return false;
        }
        *pbSaved = true;
        Close(hWnd, pScreen);
        return true;
    }
    case VK_F3:
        Close(hWnd, pScreen);
        return true;
    default:
        return false;
    }
}

void RebindScreenFrame(HWND hWnd, RebindScreen* pScreen, CInput* pInput) {
    if (!pScreen->capture.IsWaiting())
        return;
    CKeyCapture& capture = pScreen->capture;
    switch (capture.Poll(pInput)) {
    case KEYCAPTURE_CAPTURED:
    case KEYCAPTURE_CLEARED:
        SetKeySlot(&pScreen->table, capture.setting, capture.slot, capture.assign, KEYSLOT_SWAP,
                   nullptr);
        ShowSlots(hWnd, *pScreen);
        ShowConflict(hWnd, *pScreen);
        ShowStatus(hWnd, ComponentWide(KeySlotName(capture.slot)) + L": " + capture.szWideLabel);
        break;
    default:
        if (GetTickCount() - pScreen->captureStartMs >= kCaptureTimeoutMs) {
            capture.Cancel();
            ShowStatus(hWnd, GameText(GAMETEXT_REBIND_NO_INPUT,
                                      {ComponentWide(KeySlotName(pScreen->slot))}));
        }
        break;
    }
}
