// The example game's own texts, one table per language, in the language the component shows
// (GetKeyConfigLanguage). They are UTF-16 and reach the windows through the W functions, as the
// component's texts (code page 932) do once widened, so they read right whatever the system's
// code page.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

enum GameTextId {
    GAMETEXT_CAPTION,
    GAMETEXT_HINT,
    GAMETEXT_FROM_DIALOG,
    GAMETEXT_FROM_REBIND_SCREEN,
    GAMETEXT_FOLDER_TOO_LONG,
    GAMETEXT_NO_CONFLICTS,
    GAMETEXT_MORE_CONFLICTS,    // %1 how many more
    GAMETEXT_PLAYER_SETTING,    // %1 the player, %2 the setting
    GAMETEXT_PLAYER_NO_SETTING, // %1 the player
    GAMETEXT_MARKER,            // %1 the player, %2 and %3 its place
    GAMETEXT_REBIND_TITLE,      // %1 the player, %2 the setting
    GAMETEXT_REBIND_TITLE_NONE, // %1 the player
    GAMETEXT_REBIND_READY,
    GAMETEXT_REBIND_NO_SETTING,
    GAMETEXT_REBIND_PRESS,    // %1 the slot
    GAMETEXT_REBIND_NO_INPUT, // %1 the slot
    GAMETEXT_REBIND_HINT,
    GAMETEXT_DIALOG_CAPTION, // the dialog's caption with --own-caption
    GAMETEXT_COUNT
};

// The text in the language in effect, with "%1".."%9" replaced by the arguments.
std::wstring GameText(GameTextId id, std::initializer_list<std::wstring> args = {});

// A text of the component (code page 932 bytes) as UTF-16.
std::wstring ComponentWide(const char* pszText);

// A text as the component takes it (code page 932 bytes); a character 932 lacks becomes '?'.
std::string GameTextForComponent(const std::wstring& text);

// Shows a text in the window's control `id`.
void ShowGameText(HWND hWnd, int id, const std::wstring& text);

// The game's menu resource in the language in effect.
int GameMenuId();
