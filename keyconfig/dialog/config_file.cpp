// CConfig::LoadConfig and CConfig::SaveConfig: config.sav in the config folder, and
// config.pad beside it when the game turned it on.
#include "app/text_output.h"
#include "keyconfig/dialog/cconfig.h"
#include "keyconfig/pads/pad_identity_file.h"
#include "keyconfig/pads/pad_identity_text.h"
#include "keyconfig/saved/config_image.h"
#include "keyconfig/saved/config_paths.h"
#include "keyconfig/saved/saved_config_read.h"
#include "app/texts/component_texts.h"
#include "res/resource.h"

namespace {

bool WriteExactly(HANDLE hFile, const uint8_t* data, DWORD size) {
    DWORD written = 0;
    return WriteFile(hFile, data, size, &written, nullptr) && written == size;
}

} // namespace

bool CConfig::LoadConfig() {
    KeyConfigLoad load = ReadSavedConfig(&workingTable, &playerMap);
    if (load.status == KEYCONFIG_LOADED && PadIdentityInput() != nullptr)
        RemapLoadedTable(*pInput, playerMap, &workingTable, &tablePads);
    // A file the dialog cannot open is left alone, as a missing one.
    if (load.status == KEYCONFIG_LOADED || load.status == KEYCONFIG_NO_FILE ||
        load.status == KEYCONFIG_NOT_OPENED)
        return true;
    ShowTextMessageBox(nullptr, load.pszMessage, nullptr, MB_ICONWARNING);
    WCHAR szFile[MAX_PATH];
    if (ConfigFilePath(CONFIG_FILE_NAME, szFile))
        DeleteFileW(szFile);
    return false;
}

bool CConfig::SaveConfig() {
    // The selections become the player map whatever the file does.
    for (int p = 0; p < PLAYER_COUNT; ++p) {
        LRESULT selection =
            SendMessageA(GetDlgItem(hDlg, IDC_PLAYER1_COMBO + p), CB_GETCURSEL, 0, 0);
        playerMap.player[p] = static_cast<int8_t>(LOBYTE(selection));
    }

    // A file that cannot be opened (no folder, a folder or file that may not be written, a
    // config.sav held by another program) is a failed save as a failed write is: the player
    // who pressed OK learns that nothing was kept.
    const char* pszFailed = ComponentText(COMPONENT_TEXT_CONFIG_SAVE_FAILED);
    WCHAR szFile[MAX_PATH];
    HANDLE hFile = INVALID_HANDLE_VALUE;
    if (ConfigFilePath(CONFIG_FILE_NAME, szFile))
        hFile = CreateFileW(szFile, GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        ShowTextMessageBox(nullptr, pszFailed, nullptr, MB_ICONWARNING);
        return false;
    }

    uint8_t image[CONFIG_FILE_SIZE];
    EncodeConfigImage(workingTable, playerMap, image);
    // Magic with its zero, the table, then the map one byte per player.
    bool bWritten = WriteExactly(hFile, image, CONFIG_TABLE_OFFSET) &&
                    WriteExactly(hFile, image + CONFIG_TABLE_OFFSET, sizeof(KeyAssignTable));
    for (int p = 0; bWritten && p < PLAYER_COUNT; ++p)
        bWritten = WriteExactly(hFile, image + CONFIG_MAP_OFFSET + p, 1);
    // On disk before OK reports it saved: a lazy writer may otherwise lose it in a crash.
    bWritten = bWritten && FlushFileBuffers(hFile);
    CloseHandle(hFile);
    if (!bWritten) {
        ShowTextMessageBox(nullptr, pszFailed, nullptr, MB_ICONWARNING);
        return false;
    }
    CommitTable();
    // Only beside a whole config.sav; its own failure is traced and changes nothing here.
    if (PadIdentityInput() != nullptr)
        WritePadIdentityFile(tablePads, ConfigFingerprint(workingTable, playerMap));
    return true;
}
