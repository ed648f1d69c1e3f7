// A temporary file from GetTempFileNameA in the same folder, flushed, then moved over the
// target with MoveFileExA.
#include <windows.h>

#include "keyconfig/saved/path_separator.h"
#include "tools/configsav/file_replace.h"

namespace {

std::string FolderOf(const std::string& path) {
    const char* pSeparator = LastPathSeparator(path.c_str());
    if (pSeparator == nullptr)
        return ".";
    return path.substr(0, std::size_t(pSeparator - path.c_str()) + 1);
}

std::string LastErrorText() {
    return "Windows error " + std::to_string(GetLastError());
}

} // namespace

bool ReplaceFileContents(const std::string& path, const std::vector<uint8_t>& bytes,
                         std::string* pError) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        *pError = "not a plain file";
        return false;
    }
    char temporary[MAX_PATH];
    if (GetTempFileNameA(FolderOf(path).c_str(), "cfg", 0, temporary) == 0) {
        *pError = LastErrorText();
        return false;
    }
    HANDLE hFile = CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    bool bDone = hFile != INVALID_HANDLE_VALUE;
    if (bDone) {
        DWORD written = 0;
        bDone = WriteFile(hFile, bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
                written == bytes.size() && FlushFileBuffers(hFile);
        if (!bDone)
            *pError = LastErrorText();
        CloseHandle(hFile);
    } else {
        *pError = LastErrorText();
    }
    if (bDone &&
        !MoveFileExA(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        *pError = LastErrorText();
        bDone = false;
    }
    if (!bDone)
        DeleteFileA(temporary);
    return bDone;
}
