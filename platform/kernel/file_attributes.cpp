// File attributes: the read-only attribute is the absence of every write permission bit.
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/seam.h"
#include "platform/kernel/native_path.h"
#include "platform/kernel/posix_errors.h"
#include "platform/common/unsupported.h"

DWORD WINAPI GetFileAttributesA(LPCSTR lpFileName) {
    std::string path;
    if (!standin::ToNativePath(lpFileName, "GetFileAttributesA", path))
        return INVALID_FILE_ATTRIBUTES;
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        SetLastError(standin::Win32ErrorFromErrno(errno, path));
        return INVALID_FILE_ATTRIBUTES;
    }
    // Files carry the archive attribute, as a file newly written on Windows does.
    DWORD attributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    if ((st.st_mode & 0222) == 0)
        attributes |= FILE_ATTRIBUTE_READONLY;
    return attributes;
}

BOOL WINAPI SetFileAttributesA(LPCSTR lpFileName, DWORD dwFileAttributes) {
    const char* function = "SetFileAttributesA";
    if (dwFileAttributes &
        ~(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_ARCHIVE)) {
        standin::ReportUnsupported(function, "an attribute other than READONLY and ARCHIVE");
        return FALSE;
    }
    std::string path;
    if (!standin::ToNativePath(lpFileName, function, path))
        return FALSE;
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        SetLastError(standin::Win32ErrorFromErrno(errno, path));
        return FALSE;
    }
    bool bReadOnly = (dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    if (S_ISDIR(st.st_mode)) {
        if (bReadOnly) {
            standin::ReportUnsupported(function, "the read-only attribute on a folder");
            return FALSE;
        }
        return TRUE;
    }
    mode_t mode = st.st_mode & 07777;
    if (bReadOnly)
        mode &= ~mode_t(0222);
    else if ((mode & 0222) == 0)
        mode |= 0200;
    if (chmod(path.c_str(), mode) != 0) {
        SetLastError(standin::Win32ErrorFromErrno(errno, path));
        return FALSE;
    }
    return TRUE;
}
