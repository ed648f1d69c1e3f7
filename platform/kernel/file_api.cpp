// Opening, closing and deleting files: CreateFileA and CreateFileW, CloseHandle, DeleteFileA and
// DeleteFileW.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/platform.h"
#include "platform/kernel/file_attributes.h"
#include "platform/kernel/file_handles.h"
#include "platform/kernel/native_path.h"
#include "platform/kernel/posix_errors.h"
#include "platform/kernel/power_cut.h"
#include "platform/common/unsupported.h"

namespace {

constexpr DWORD SupportedAccess = GENERIC_READ | GENERIC_WRITE;
constexpr DWORD AllShareModes = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD SupportedAttributes =
    FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE;

HANDLE Fail(DWORD error) {
    SetLastError(error);
    return INVALID_HANDLE_VALUE;
}

// CreateFileA and CreateFileW: the same but for the form of the name.
template <typename Name>
HANDLE CreateNamedFile(const char* function, Name lpFileName, DWORD dwDesiredAccess,
                       DWORD dwShareMode, DWORD dwCreationDisposition, DWORD dwFlagsAndAttributes,
                       HANDLE hTemplateFile) {
    if (hTemplateFile != nullptr) {
        platform::ReportUnsupported(function, "a template file");
        return INVALID_HANDLE_VALUE;
    }
    if (dwDesiredAccess & ~SupportedAccess) {
        platform::ReportUnsupported(function, "access other than GENERIC_READ and GENERIC_WRITE");
        return INVALID_HANDLE_VALUE;
    }
    if (dwFlagsAndAttributes & ~SupportedAttributes) {
        platform::ReportUnsupported(function, "a file flag or attribute other than READONLY");
        return INVALID_HANDLE_VALUE;
    }
    if (dwShareMode & ~AllShareModes)
        return Fail(ERROR_INVALID_PARAMETER);
    if (dwCreationDisposition < CREATE_NEW || dwCreationDisposition > TRUNCATE_EXISTING)
        return Fail(ERROR_INVALID_PARAMETER);
    if (dwCreationDisposition == TRUNCATE_EXISTING && !(dwDesiredAccess & GENERIC_WRITE))
        return Fail(ERROR_INVALID_PARAMETER);

    std::string path;
    if (!platform::ToNativePath(lpFileName, function, path))
        return INVALID_HANDLE_VALUE;
    if (path.empty())
        return Fail(ERROR_PATH_NOT_FOUND);

    struct stat st;
    bool bExists = stat(path.c_str(), &st) == 0;
    if (!bExists && errno != ENOENT)
        return Fail(platform::Win32ErrorFromErrno(errno, path));
    if (bExists && S_ISDIR(st.st_mode))
        return Fail(ERROR_ACCESS_DENIED);

    int flags = O_CLOEXEC;
    if ((dwDesiredAccess & GENERIC_READ) && (dwDesiredAccess & GENERIC_WRITE))
        flags |= O_RDWR;
    else if (dwDesiredAccess & GENERIC_WRITE)
        flags |= O_WRONLY;
    else
        flags |= O_RDONLY;

    switch (dwCreationDisposition) {
    case CREATE_NEW:
        if (bExists)
            return Fail(ERROR_FILE_EXISTS);
        break;
    case OPEN_EXISTING:
    case TRUNCATE_EXISTING:
        if (!bExists)
            return Fail(platform::MissingNameError(path));
        break;
    default:
        break;
    }
    bool bTruncates = bExists && (dwCreationDisposition == CREATE_ALWAYS ||
                                  dwCreationDisposition == TRUNCATE_EXISTING);
    if (bExists) {
        if (platform::IsReadOnlyMode(st.st_mode) &&
            ((dwDesiredAccess & GENERIC_WRITE) || bTruncates))
            return Fail(ERROR_ACCESS_DENIED);
        if (!platform::SharingAllowsOpen(st.st_dev, st.st_ino, dwDesiredAccess, dwShareMode))
            return Fail(ERROR_SHARING_VIOLATION);
        if (bTruncates)
            flags |= O_TRUNC;
    } else {
        // A folder nobody may write takes no new file, as a folder whose permissions deny the
        // user (Program Files) does not; checked here, since the kernel lets root write it.
        std::string::size_type slash = path.find_last_of('/');
        std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
        struct stat folderStat;
        if (stat(folder.c_str(), &folderStat) == 0 && platform::IsReadOnlyMode(folderStat.st_mode))
            return Fail(ERROR_ACCESS_DENIED);
        // Exclusive creation, so that a file appearing in between is not taken over unchecked.
        flags |= O_CREAT | O_EXCL;
    }

    mode_t mode =
        platform::WithReadOnly(0666, (dwFlagsAndAttributes & FILE_ATTRIBUTE_READONLY) != 0);
    int fd = open(path.c_str(), flags, mode);
    if (fd < 0)
        return Fail(platform::Win32ErrorFromErrno(errno, path));
    struct stat opened;
    if (fstat(fd, &opened) != 0) {
        DWORD error = platform::Win32ErrorFromErrno(errno, path);
        close(fd);
        return Fail(error);
    }
    platform::OpenFile file{fd, dwDesiredAccess, dwShareMode, opened.st_dev, opened.st_ino};
    if (bTruncates)
        platform::NoteTruncated(file);
    HANDLE hFile = platform::AddOpenFile(file);
    bool bReportsExisting =
        bExists && (dwCreationDisposition == CREATE_ALWAYS || dwCreationDisposition == OPEN_ALWAYS);
    SetLastError(bReportsExisting ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return hFile;
}

template <typename Name> BOOL DeleteNamedFile(const char* function, Name lpFileName) {
    std::string path;
    if (!platform::ToNativePath(lpFileName, function, path))
        return FALSE;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) {
        SetLastError(platform::Win32ErrorFromErrno(errno, path));
        return FALSE;
    }
    if (S_ISDIR(st.st_mode) || platform::IsReadOnlyMode(st.st_mode)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (!platform::SharingAllowsDelete(st.st_dev, st.st_ino)) {
        SetLastError(ERROR_SHARING_VIOLATION);
        return FALSE;
    }
    if (unlink(path.c_str()) != 0) {
        SetLastError(platform::Win32ErrorFromErrno(errno, path));
        return FALSE;
    }
    return TRUE;
}

} // namespace

HANDLE WINAPI CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                          LPSECURITY_ATTRIBUTES, DWORD dwCreationDisposition,
                          DWORD dwFlagsAndAttributes, HANDLE hTemplateFile) {
    return platform::AsDiskStep(INVALID_HANDLE_VALUE, [&] {
        return CreateNamedFile("CreateFileA", lpFileName, dwDesiredAccess, dwShareMode,
                               dwCreationDisposition, dwFlagsAndAttributes, hTemplateFile);
    });
}

HANDLE WINAPI CreateFileW(LPCWSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                          LPSECURITY_ATTRIBUTES, DWORD dwCreationDisposition,
                          DWORD dwFlagsAndAttributes, HANDLE hTemplateFile) {
    return platform::AsDiskStep(INVALID_HANDLE_VALUE, [&] {
        return CreateNamedFile("CreateFileW", lpFileName, dwDesiredAccess, dwShareMode,
                               dwCreationDisposition, dwFlagsAndAttributes, hTemplateFile);
    });
}

BOOL WINAPI CloseHandle(HANDLE hObject) {
    if (!platform::CloseOpenFile(hObject)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI DeleteFileA(LPCSTR lpFileName) {
    return platform::AsDiskStep(FALSE, [&] { return DeleteNamedFile("DeleteFileA", lpFileName); });
}

BOOL WINAPI DeleteFileW(LPCWSTR lpFileName) {
    return platform::AsDiskStep(FALSE, [&] { return DeleteNamedFile("DeleteFileW", lpFileName); });
}
