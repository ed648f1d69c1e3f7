#include "platform/kernel/posix_errors.h"

#include <cerrno>

#include "platform/kernel/native_path.h"

namespace platform {

DWORD Win32ErrorFromErrno(int error, const std::string& nativePath) {
    switch (error) {
    case 0:
        return ERROR_SUCCESS;
    case ENOENT:
        return MissingNameError(nativePath);
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return ERROR_ACCESS_DENIED;
    case EEXIST:
        return ERROR_FILE_EXISTS;
    case EBUSY:
        return ERROR_BUSY;
    case ENOSPC:
        return ERROR_DISK_FULL;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case EMFILE:
    case ENFILE:
        return ERROR_TOO_MANY_OPEN_FILES;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EBADF:
        return ERROR_INVALID_HANDLE;
    case EINVAL:
        return ERROR_INVALID_PARAMETER;
    default:
        return ERROR_GEN_FAILURE;
    }
}

} // namespace platform
