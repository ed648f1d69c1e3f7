// Moving a file to another name: MoveFileExA and MoveFileExW, for files only, without delayed
// moves.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/platform.h"
#include "platform/kernel/file_handles.h"
#include "platform/kernel/native_path.h"
#include "platform/kernel/posix_errors.h"
#include "platform/kernel/power_cut.h"
#include "platform/common/unsupported.h"

namespace {

BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

template <typename Name>
BOOL MoveNamedFile(const char* function, Name lpExistingFileName, Name lpNewFileName,
                   DWORD dwFlags) {
    if (dwFlags & ~(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        platform::ReportUnsupported(function,
                                    "a flag other than REPLACE_EXISTING and WRITE_THROUGH");
        return FALSE;
    }
    std::string from, to;
    if (!platform::ToNativePath(lpExistingFileName, function, from) ||
        !platform::ToNativePath(lpNewFileName, function, to))
        return FALSE;
    struct stat source;
    if (lstat(from.c_str(), &source) != 0)
        return Fail(platform::Win32ErrorFromErrno(errno, from));
    if (S_ISDIR(source.st_mode)) {
        platform::ReportUnsupported(function, "moving a folder");
        return FALSE;
    }
    if (!platform::SharingAllowsDelete(source.st_dev, source.st_ino))
        return Fail(ERROR_SHARING_VIOLATION);

    struct stat target;
    if (lstat(to.c_str(), &target) == 0) {
        if (!(dwFlags & MOVEFILE_REPLACE_EXISTING))
            return Fail(ERROR_ALREADY_EXISTS);
        if (S_ISDIR(target.st_mode) || (target.st_mode & 0222) == 0)
            return Fail(ERROR_ACCESS_DENIED);
        if (!platform::SharingAllowsDelete(target.st_dev, target.st_ino))
            return Fail(ERROR_ACCESS_DENIED);
    } else if (errno != ENOENT) {
        return Fail(platform::Win32ErrorFromErrno(errno, to));
    }
    bool bWriteThrough = (dwFlags & MOVEFILE_WRITE_THROUGH) != 0;
    platform::ReplacedFile replaced{};
    if (!bWriteThrough)
        replaced = platform::ReadReplacedFile(to); // what a power cut would bring back
    if (rename(from.c_str(), to.c_str()) != 0)
        return Fail(platform::Win32ErrorFromErrno(errno, to));
    if (!bWriteThrough) {
        platform::NoteUndoableMove(from, to, std::move(replaced));
        return TRUE;
    }
    // The move is on the disk once the folder that holds the new name is.
    std::size_t slash = to.rfind('/');
    std::string folder = slash == std::string::npos ? "." : to.substr(0, slash + 1);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
    platform::NoteMovesOnDisk();
    return TRUE;
}

} // namespace

BOOL WINAPI MoveFileExA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, DWORD dwFlags) {
    return platform::AsDiskStep(FALSE, [&] {
        return MoveNamedFile("MoveFileExA", lpExistingFileName, lpNewFileName, dwFlags);
    });
}

BOOL WINAPI MoveFileExW(LPCWSTR lpExistingFileName, LPCWSTR lpNewFileName, DWORD dwFlags) {
    return platform::AsDiskStep(FALSE, [&] {
        return MoveNamedFile("MoveFileExW", lpExistingFileName, lpNewFileName, dwFlags);
    });
}
