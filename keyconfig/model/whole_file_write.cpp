// WriteWholeFile: a new file, its data on disk, then a move over the old one.
#include "keyconfig/model/whole_file_write.h"

#include "keyconfig/saved/config_paths.h"

WholeFileWrite WriteWholeFile(const char* pszName, const char* pszNewName, const void* data,
                              DWORD size, DWORD* pError) {
    DWORD error = ERROR_SUCCESS;
    WholeFileWrite result = WHOLE_FILE_REPLACED;
    WCHAR szFile[MAX_PATH];
    WCHAR szNewFile[MAX_PATH];
    HANDLE hFile = INVALID_HANDLE_VALUE;
    if (!ConfigFilePath(pszName, szFile) || !ConfigFilePath(pszNewName, szNewFile))
        error = ERROR_FILENAME_EXCED_RANGE;
    else
        hFile = CreateFileW(szNewFile, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        if (error == ERROR_SUCCESS)
            error = GetLastError();
        result = WHOLE_FILE_NOT_CREATED;
    } else {
        DWORD written = 0;
        if (!WriteFile(hFile, data, size, &written, nullptr)) {
            error = GetLastError();
            result = WHOLE_FILE_NOT_WRITTEN;
        } else if (written != size) {
            error = ERROR_DISK_FULL; // a short write: what was asked did not fit
            result = WHOLE_FILE_NOT_WRITTEN;
        } else if (!FlushFileBuffers(hFile)) {
            // The data on disk before the move: a move written through carries the name, not
            // the data, and a lazy writer may leave the moved file empty after a crash.
            error = GetLastError();
            result = WHOLE_FILE_NOT_WRITTEN;
        }
        CloseHandle(hFile);
        if (result == WHOLE_FILE_REPLACED &&
            !MoveFileExW(szNewFile, szFile, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            error = GetLastError();
            result = WHOLE_FILE_NOT_REPLACED;
        }
        if (result != WHOLE_FILE_REPLACED)
            DeleteFileW(szNewFile);
    }
    if (pError != nullptr)
        *pError = error;
    return result;
}
