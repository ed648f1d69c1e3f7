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

DWORD WINAPI GetFileAttributesA(LPCSTR lpFileName) {
    if (!platform::DiskReady())
        return INVALID_FILE_ATTRIBUTES;
    std::string path;
    if (!platform::ToNativePath(lpFileName, "GetFileAttributesA", path))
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

namespace {

BOOL SetAttributesNow(LPCSTR lpFileName, DWORD dwFileAttributes) {
    const char* function = "SetFileAttributesA";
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

BOOL WINAPI SetFileAttributesA(LPCSTR lpFileName, DWORD dwFileAttributes) {
    if (!platform::DiskReady())
        return FALSE;
    BOOL bDone = SetAttributesNow(lpFileName, dwFileAttributes);
    platform::FileSystemStepDone();
    return bDone;
}
