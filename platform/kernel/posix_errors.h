// The Win32 error code that stands for a POSIX errno value.
#pragma once

#include <string>

#include "platform/platform.h"

namespace platform {

// nativePath tells ERROR_FILE_NOT_FOUND from ERROR_PATH_NOT_FOUND for ENOENT.
DWORD Win32ErrorFromErrno(int error, const std::string& nativePath);

} // namespace platform
