// The process's current directory, which is the native one, so that relative names mean the
// same to the stand-in and to the C library. A platform reset leaves it alone: it belongs to
// the test, as it belongs to the program on Windows.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/kernel/native_path.h"
#include "platform/kernel/posix_errors.h"

DWORD WINAPI GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer) {
    std::string folder = platform::NativeCurrentDirectory();
    if (folder.empty()) {
        SetLastError(platform::Win32ErrorFromErrno(errno, ""));
        return 0;
    }
    folder = platform::FromNativePath(folder);
    DWORD length = DWORD(folder.size());
    if (lpBuffer == nullptr || nBufferLength < length + 1)
        return length + 1;
    std::memcpy(lpBuffer, folder.c_str(), length + 1);
    return length;
}

BOOL WINAPI SetCurrentDirectoryA(LPCSTR lpPathName) {
    std::string path;
    if (!platform::ToNativePath(lpPathName, "SetCurrentDirectoryA", path))
        return FALSE;
    if (path.empty()) {
        SetLastError(ERROR_INVALID_NAME);
        return FALSE;
    }
    if (chdir(path.c_str()) != 0) {
        SetLastError(errno == ENOTDIR ? ERROR_DIRECTORY
                                      : platform::Win32ErrorFromErrno(errno, path));
        return FALSE;
    }
    return TRUE;
}
