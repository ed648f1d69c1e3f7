// File attributes: the archive attribute of every file, and the read-only one
// (platform/kernel/file_attributes.h).
#include "platform/kernel/file_attributes.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/platform.h"
#include "platform/kernel/native_path.h"
#include "platform/kernel/posix_errors.h"
#include "platform/kernel/power_cut.h"
#include "platform/common/unsupported.h"

namespace {

template <typename Name> DWORD GetNamedFileAttributes(const char* function, Name lpFileName) {
    if (!platform::DiskReady())
        return INVALID_FILE_ATTRIBUTES;
    std::string path;
    if (!platform::ToNativePath(lpFileName, function, path))
        return INVALID_FILE_ATTRIBUTES;
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        SetLastError(platform::Win32ErrorFromErrno(errno, path));
        return INVALID_FILE_ATTRIBUTES;
    }
    // Files carry the archive attribute, as a file newly written on Windows does.
    DWORD attributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    if (platform::IsReadOnlyMode(st.st_mode))
        attributes |= FILE_ATTRIBUTE_READONLY;
    return attributes;
}

template <typename Name>
BOOL SetNamedFileAttributes(const char* function, Name lpFileName, DWORD dwFileAttributes) {
    if (dwFileAttributes &
        ~(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_ARCHIVE)) {
        platform::ReportUnsupported(function, "an attribute other than READONLY and ARCHIVE");
        return FALSE;
    }
    std::string path;
    if (!platform::ToNativePath(lpFileName, function, path))
        return FALSE;
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        SetLastError(platform::Win32ErrorFromErrno(errno, path));
        return FALSE;
    }
    bool bReadOnly = (dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    if (S_ISDIR(st.st_mode)) {
        if (bReadOnly) {
            platform::ReportUnsupported(function, "the read-only attribute on a folder");
            return FALSE;
        }
        return TRUE;
    }
    if (chmod(path.c_str(), platform::WithReadOnly(st.st_mode & 07777, bReadOnly)) != 0) {
        SetLastError(platform::Win32ErrorFromErrno(errno, path));
        return FALSE;
    }
    return TRUE;
}

} // namespace

DWORD WINAPI GetFileAttributesA(LPCSTR lpFileName) {
    return GetNamedFileAttributes("GetFileAttributesA", lpFileName);
}

DWORD WINAPI GetFileAttributesW(LPCWSTR lpFileName) {
    return GetNamedFileAttributes("GetFileAttributesW", lpFileName);
}

BOOL WINAPI SetFileAttributesA(LPCSTR lpFileName, DWORD dwFileAttributes) {
    return platform::AsDiskStep(FALSE, [&] {
        return SetNamedFileAttributes("SetFileAttributesA", lpFileName, dwFileAttributes);
    });
}

BOOL WINAPI SetFileAttributesW(LPCWSTR lpFileName, DWORD dwFileAttributes) {
    return platform::AsDiskStep(FALSE, [&] {
        return SetNamedFileAttributes("SetFileAttributesW", lpFileName, dwFileAttributes);
    });
}
