// CConfig::LoadConfig and CConfig::SaveConfig: config.sav in the current directory.
#include <memory>
#include <new>

#include "keyconfig/cconfig.h"
#include "keyconfig/config_image.h"
#include "keyconfig/config_messages.h"
#include "res/resource.h"

namespace {

const char CONFIG_FILE_NAME[] = "config.sav";

// Reads the whole open file and decodes it; the error text, or null when table and map
// were filled.
const char* ReadConfigFile(HANDLE hFile, KeyAssignTable* table, PlayerSettingMap* map) {
    const char* pszReadFailed = CONFIG_READ_FAILED_TEXT;
    DWORD size = GetFileSize(hFile, nullptr);
    std::unique_ptr<uint8_t[]> pBuffer(new (std::nothrow) uint8_t[size]);
    if (!pBuffer)
        return pszReadFailed;
    DWORD bytesRead = 0;
    if (!ReadFile(hFile, pBuffer.get(), size, &bytesRead, nullptr) || bytesRead != size)
        return pszReadFailed;
    if (!DecodeConfigImage(pBuffer.get(), size, table, map))
        return CONFIG_FORMAT_TEXT;
    return nullptr;
}

bool WriteExactly(HANDLE hFile, const uint8_t* data, DWORD size) {
    DWORD written = 0;
    return WriteFile(hFile, data, size, &written, nullptr) && written == size;
}

} // namespace

bool CConfig::LoadConfig() {
    HANDLE hFile = CreateFileA(CONFIG_FILE_NAME, GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return true; // nothing to read
    const char* pszError = ReadConfigFile(hFile, &workingTable, &playerMap);
    CloseHandle(hFile);
    if (pszError == nullptr)
        return true;
    MessageBoxA(nullptr, pszError, nullptr, MB_ICONWARNING);
    DeleteFileA(CONFIG_FILE_NAME);
    return false;
}

bool CConfig::SaveConfig() {
    // The selections become the player map whatever the file does.
    for (int p = 0; p < PLAYER_COUNT; ++p) {
        LRESULT selection =
            SendMessageA(GetDlgItem(hDlg, IDC_PLAYER1_COMBO + p), CB_GETCURSEL, 0, 0);
        playerMap.player[p] = static_cast<int8_t>(LOBYTE(selection));
    }

    HANDLE hFile = CreateFileA(CONFIG_FILE_NAME, GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;

    uint8_t image[CONFIG_FILE_SIZE];
    EncodeConfigImage(workingTable, playerMap, image);
    // Magic with its zero, the table, then the map one byte per player.
    bool bWritten = WriteExactly(hFile, image, CONFIG_TABLE_OFFSET) &&
                    WriteExactly(hFile, image + CONFIG_TABLE_OFFSET, sizeof(KeyAssignTable));
    for (int p = 0; bWritten && p < PLAYER_COUNT; ++p)
        bWritten = WriteExactly(hFile, image + CONFIG_MAP_OFFSET + p, 1);
    CloseHandle(hFile);
    if (!bWritten) {
        MessageBoxA(nullptr, CONFIG_SAVE_FAILED_TEXT, nullptr, MB_ICONWARNING);
        return false;
    }
    CommitTable();
    return true;
}
