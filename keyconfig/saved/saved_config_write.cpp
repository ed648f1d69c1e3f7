// WriteSavedConfigWhole: the image into a new file, the new file over config.sav.
#include "keyconfig/saved/saved_config_write.h"

#include "keyconfig/config_image.h"
#include "keyconfig/saved/config_paths.h"
#include "keyconfig/saved_config_read.h"

namespace {

KeyConfigSave Outcome(KeyConfigSaveStatus status, DWORD error) {
    KeyConfigSave save;
    save.status = status;
    save.error = error;
    save.bPadFileWritten = false;
    return save;
}

} // namespace

KeyConfigSave WriteSavedConfigWhole(const KeyAssignTable& table, const PlayerSettingMap& map) {
    char szFile[MAX_PATH];
    char szNewFile[MAX_PATH];
    if (!ConfigFilePath(CONFIG_FILE_NAME, szFile) ||
        !ConfigFilePath(CONFIG_NEW_FILE_NAME, szNewFile))
        return Outcome(KEYCONFIG_SAVE_NOT_CREATED, ERROR_FILENAME_EXCED_RANGE);
    HANDLE hFile = CreateFileA(szNewFile, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return Outcome(KEYCONFIG_SAVE_NOT_CREATED, GetLastError());

    uint8_t image[CONFIG_FILE_SIZE];
    EncodeConfigImage(table, map, image);
    DWORD written = 0;
    bool bWritten = WriteFile(hFile, image, DWORD(sizeof image), &written, nullptr) != FALSE;
    DWORD error = bWritten ? DWORD(ERROR_SUCCESS) : GetLastError();
    if (bWritten && written != sizeof image) {
        bWritten = false;
        error = ERROR_DISK_FULL; // a short write: what was asked did not fit
    }
    CloseHandle(hFile);
    KeyConfigSave save = Outcome(KEYCONFIG_SAVED, 0);
    if (!bWritten)
        save = Outcome(KEYCONFIG_SAVE_NOT_WRITTEN, error);
    else if (!MoveFileExA(szNewFile, szFile, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        save = Outcome(KEYCONFIG_SAVE_NOT_REPLACED, GetLastError());
    if (save.status != KEYCONFIG_SAVED)
        DeleteFileA(szNewFile);
    return save;
}
