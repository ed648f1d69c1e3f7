// ReadSavedConfig: config.sav's bytes through the loader's rules.
#include "keyconfig/saved/saved_config_read.h"

#include <memory>
#include <new>

#include "keyconfig/saved/config_image.h"
#include "keyconfig/saved/config_paths.h"
#include "app/texts/component_texts.h"
#include "platform/platform.h"

namespace {

KeyConfigLoad Outcome(KeyConfigLoadStatus status, ConfigImageVerdict rule, const char* pszMessage) {
    KeyConfigLoad load;
    load.status = status;
    load.rule = rule;
    load.pszMessage = pszMessage;
    return load;
}

// Reads the whole open file and decodes it.
KeyConfigLoad ReadOpenFile(HANDLE hFile, KeyAssignTable* pTable, PlayerSettingMap* pMap) {
    const KeyConfigLoad readFailed = Outcome(KEYCONFIG_READ_FAILED, CONFIG_IMAGE_VALID,
                                             ComponentText(COMPONENT_TEXT_CONFIG_READ_FAILED));
    DWORD size = GetFileSize(hFile, nullptr);
    std::unique_ptr<uint8_t[]> pBuffer(new (std::nothrow) uint8_t[size]);
    if (!pBuffer)
        return readFailed;
    DWORD bytesRead = 0;
    if (!ReadFile(hFile, pBuffer.get(), size, &bytesRead, nullptr) || bytesRead != size)
        return readFailed;
    if (DecodeConfigImage(pBuffer.get(), size, pTable, pMap))
        return Outcome(KEYCONFIG_LOADED, CONFIG_IMAGE_VALID, nullptr);
    std::size_t tableOffset = 0; // only the rule it breaks is wanted
    return Outcome(KEYCONFIG_REJECTED, InspectConfigImage(pBuffer.get(), size, &tableOffset),
                   ComponentText(COMPONENT_TEXT_CONFIG_FORMAT));
}

} // namespace

KeyConfigLoad ReadSavedConfig(KeyAssignTable* pTable, PlayerSettingMap* pMap) {
    HANDLE hFile = OpenConfigFileToRead(CONFIG_FILE_NAME);
    if (hFile == INVALID_HANDLE_VALUE) {
        // A missing file or folder is no file; anything else (a sharing violation, a denied
        // read) leaves a file there that the defaults now stand in for.
        DWORD error = GetLastError();
        bool bMissing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return Outcome(bMissing ? KEYCONFIG_NO_FILE : KEYCONFIG_NOT_OPENED, CONFIG_IMAGE_VALID,
                       nullptr);
    }
    KeyConfigLoad load = ReadOpenFile(hFile, pTable, pMap);
    CloseHandle(hFile);
    return load;
}
