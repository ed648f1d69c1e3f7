// A game with folders of its own named like the component's (its own platform/platform.h
// first on its include path, app/, input/, keyconfig/, res/) and its own CConfig, pCConfig,
// prevKeyboardState and ConfigDialogBox. It builds, links, and both run side by side: the
// component's dialog opens and OK (pushed by a timer of the game) saves config.sav, while the
// game's settings object, pointer, keyboard buffer and procedure stay as the game left them.
// Exit code 0 when all of this holds; the failures are printed.
#include "platform/platform.h" // the game's own

#include "app/app_state.h"
#include "input/cinput.h"
#include "keyconfig/run_key_config_dialog.h"
#include "res/resource.h"

#include <cstdio>
#include <cstring>

#include "app/config.h" // the game's own

namespace {

int failures = 0;
int ticks = 0;

void Expect(bool bHolds, const char* pszWhat) {
    std::printf("%s: %s\n", bHolds ? "ok" : "FAIL", pszWhat);
    if (!bHolds)
        ++failures;
}

BOOL CALLBACK FindDialog(HWND hWnd, LPARAM lParam) {
    char szClass[16] = "";
    GetClassNameA(hWnd, szClass, sizeof szClass);
    if (std::strcmp(szClass, "#32770") != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hWnd;
    return FALSE;
}

// The player's OK, once the dialog is up; a dialog that never comes up ends the program.
void CALLBACK PushOk(HWND, UINT, UINT_PTR idTimer, DWORD) {
    HWND hDlg = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&hDlg));
    if (hDlg != nullptr) {
        KillTimer(nullptr, idTimer);
        PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDB_OK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(hDlg, IDB_OK)));
    } else if (++ticks > 200) {
        std::puts("FAIL: no dialog within 20 s");
        ExitProcess(3);
    }
}

bool SavedConfigIsWhole() {
    unsigned char image[400];
    FILE* pFile = std::fopen("config.sav", "rb");
    if (pFile == nullptr)
        return false;
    std::size_t size = std::fread(image, 1, sizeof image, pFile);
    std::fclose(pFile);
    return size == 308 && std::memcmp(image, "R8_CONFIG_SAVE", 15) == 0;
}

bool KeyboardBufferUntouched() {
    for (unsigned char value : prevKeyboardState)
        if (value != 0x5A)
            return false;
    return true;
}

} // namespace

int main() {
    CreateDirectoryA("own_folders_work", nullptr);
    if (!SetCurrentDirectoryA("own_folders_work") ||
        (!DeleteFileA("config.sav") && GetLastError() != ERROR_FILE_NOT_FOUND)) {
        std::puts("FAIL: cannot clear own_folders_work/config.sav");
        return 2;
    }
    Expect(game::PlatformTicks() != -1, "the game's own platform layer runs");
    {
        CConfig settings(nullptr);
        pCConfig = &settings;
        settings.SetDefaults();
        std::memset(prevKeyboardState, 0x5A, sizeof prevKeyboardState);
        const int calls = settings.calls;

        AppState.hInstance = GetModuleHandleA(nullptr);
        CInput input;
        input.Create("sample.cfg");
        KeyAssignTable table;
        PlayerSettingMap map;
        SetTimer(nullptr, 0, 100, PushOk);
        RunKeyConfigDialog(&table, &map, nullptr, &input);

        Expect(SavedConfigIsWhole(), "the component's dialog saved config.sav on OK");
        Expect(settings.calls == calls && settings.volume == 7,
               "the component called none of the game's CConfig members");
        Expect(pCConfig == &settings, "the game's pCConfig is as the game set it");
        Expect(KeyboardBufferUntouched(), "the game's prevKeyboardState is as the game set it");
        Expect(configDialogBoxCalls == 0, "the component never called the game's ConfigDialogBox");
    }
    Expect(pCConfig == nullptr, "the game's own destructor ran for its CConfig");
    return failures == 0 ? 0 : 1;
}
