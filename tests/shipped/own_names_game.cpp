// A game that defines, in its own sources, every name the component exported before its
// library kept only the names of its table global (own_names.cpp). It links, and the
// component runs on its own functions: the start-up load and the dialog read a config.sav
// with Z on Up, OK (pushed by a timer of the game) saves it again, and the game's definitions
// are neither called nor written. Exit code 0 when all of this holds; the failures are
// printed.
#include <cstdio>
#include <cstring>

#include "app/app_state.h"
#include "input/cinput.h"
#include "keyconfig/load_key_config.h"
#include "keyconfig/run_key_config_dialog.h"
#include "res/resource.h"

#include "own_names.h"

namespace {

const unsigned char kConfigZOnUp[4] = {0xFF, 0xFF, 0x2C, 0x00}; // keyboard, DIK_Z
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

bool IsZ(const KeyAssign& assign) {
    return assign.device == KEYASSIGN_KEYBOARD && assign.code == 0x2C;
}

bool WriteConfigZOnUp() {
    unsigned char image[308] = "R8_CONFIG_SAVE";
    for (int i = 15; i < 303; i += 4)
        std::memcpy(image + i, "\x18\xFC\x18\xFC", 4); // unassigned
    std::memcpy(image + 15, kConfigZOnUp, 4);
    FILE* pFile = std::fopen("config.sav", "wb");
    bool bWritten = pFile != nullptr && std::fwrite(image, 1, sizeof image, pFile) == sizeof image;
    return pFile != nullptr && std::fclose(pFile) == 0 && bWritten;
}

bool ConfigStillHasZOnUp() {
    unsigned char image[400];
    FILE* pFile = std::fopen("config.sav", "rb");
    if (pFile == nullptr)
        return false;
    std::size_t size = std::fread(image, 1, sizeof image, pFile);
    std::fclose(pFile);
    return size == 308 && std::memcmp(image, "R8_CONFIG_SAVE", 15) == 0 &&
           std::memcmp(image + 15, kConfigZOnUp, 4) == 0;
}

} // namespace

int main() {
    CreateDirectoryA("own_names_work", nullptr);
    if (!SetCurrentDirectoryA("own_names_work") || !WriteConfigZOnUp()) {
        std::puts("FAIL: cannot write own_names_work/config.sav");
        return 2;
    }
    AppState.hInstance = GetModuleHandleA(nullptr);
    CInput input;
    input.Create("sample.cfg");

    KeyAssignTable table;
    PlayerSettingMap map;
    KeyConfigLoad load;
    Expect(LoadKeyConfig(&table, &map, &load) && load.status == KEYCONFIG_LOADED &&
               IsZ(table.setting[map.player[0]].slot[0]),
           "the start-up load read Z on Up");

    SetTimer(nullptr, 0, 100, PushOk);
    RunKeyConfigDialog(&table, &map, nullptr, &input);
    Expect(IsZ(table.setting[map.player[0]].slot[0]), "the dialog loaded Z on Up");
    Expect(ConfigStillHasZOnUp(), "OK saved config.sav with Z on Up");
    Expect(ownNameCalls == 0, "the component called none of the game's functions");
    Expect(PadEnumList[0] == 11 && PadEnumList[1] == 22 && PadEnumList[2] == 33,
           "the game's PadEnumList is as the game set it");
    return failures == 0 ? 0 : 1;
}
