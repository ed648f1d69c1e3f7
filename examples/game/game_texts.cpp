// The example game's texts in English and Japanese.
#include "game_texts.h"

#include <iterator>

#include "game_resource.h"
#include "keyconfig/key_config_language.h"

static_assert(sizeof(L"あ") == 2 * sizeof(wchar_t), "wide texts are UTF-16");

namespace {

const wchar_t* const kEnglish[] = {
    L"Keyconfig example game",
    L"F1: key configuration   F2: rebind   Esc: quit",
    L"Bindings from the key configuration",
    L"Bindings from the rebinding screen",
    L"--config-folder: the name is too long",
    L"No conflicts",
    L" (and %1 more)",
    L"Player %1: setting %2",
    L"Player %1: no setting",
    L"Player %1: %2,%3",
    L"Rebind: player %1 (setting %2)",
    L"Rebind: player %1 (no setting)",
    L"Enter: bind the selected slot",
    L"This player has no setting to bind",
    L"Press the new input for %1 (Esc clears it)",
    L"No input: %1 is unchanged",
    L"Tab: next  Enter: set  F2: save  F3: back",
    L"Keyconfig example game: keys",
};

const wchar_t* const kJapanese[] = {
    L"キーコンフィグ サンプルゲーム",
    L"F1：キー設定　F2：割り当て直し　Esc：終了",
    L"キー設定の割り当てを使います",
    L"割り当て直し画面の割り当てを使います",
    L"--config-folder：フォルダー名が長すぎます",
    L"競合はありません",
    L"（ほか%1件）",
    L"プレイヤー%1：設定%2",
    L"プレイヤー%1：設定なし",
    L"%1P：%2,%3",
    L"割り当て直し：プレイヤー%1（設定%2）",
    L"割り当て直し：プレイヤー%1（設定なし）",
    L"Enter：選んだ項目を割り当てる",
    L"このプレイヤーには割り当てる設定がありません",
    L"%1の新しい入力を押してください（Escで解除）",
    L"入力がないので、%1はそのままです",
    L"Tab：次へ　Enter：設定　F2：保存　F3：戻る",
    L"キーコンフィグ サンプルゲーム：キー設定",
};

static_assert(std::size(kEnglish) == GAMETEXT_COUNT, "an English text for every id");
static_assert(std::size(kJapanese) == GAMETEXT_COUNT, "a Japanese text for every id");

bool InJapanese() {
    return GetKeyConfigLanguage() == KEYCONFIG_LANGUAGE_JAPANESE;
}

} // namespace

std::wstring GameText(GameTextId id, std::initializer_list<std::wstring> args) {
    std::wstring text;
    for (const wchar_t* p = (InJapanese() ? kJapanese : kEnglish)[id]; *p != L'\0'; ++p) {
        if (p[0] == L'%' && p[1] >= L'1' && p[1] <= L'9' &&
            std::size_t(p[1] - L'1') < args.size()) {
            text += args.begin()[p[1] - L'1'];
            ++p;
        } else {
            text += *p;
        }
    }
    return text;
}

std::string GameTextForComponent(const std::wstring& text) {
    int length = WideCharToMultiByte(932, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1)
        return std::string();
    std::string bytes(std::size_t(length), '\0');
    WideCharToMultiByte(932, 0, text.c_str(), -1, &bytes[0], length, nullptr, nullptr);
    bytes.resize(std::size_t(length - 1));
    return bytes;
}

std::wstring ComponentWide(const char* pszText) {
    int length = MultiByteToWideChar(932, 0, pszText, -1, nullptr, 0);
    if (length <= 1)
        return std::wstring();
    std::wstring text(std::size_t(length), L'\0');
    MultiByteToWideChar(932, 0, pszText, -1, &text[0], length);
    text.resize(std::size_t(length - 1));
    return text;
}

void ShowGameText(HWND hWnd, int id, const std::wstring& text) {
    SetDlgItemTextW(hWnd, id, text.c_str());
}

int GameMenuId() {
    return InJapanese() ? IDR_GAME_MENU_JAPANESE : IDR_GAME_MENU;
}
