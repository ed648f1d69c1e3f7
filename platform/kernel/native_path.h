// Windows path names on the native file system: '\' and '/' both separate, and the names
// the native side has no equivalent for (drive letters, UNC shares) are refused.
#pragma once

#include <string>

#include "platform/seam.h"

namespace standin {

// Converts lpName to a native path. On a refused or null name it reports through
// ReportUnsupported (or sets ERROR_INVALID_PARAMETER for null) and returns false.
bool ToNativePath(LPCSTR lpName, const char* function, std::string& nativePath);

// The error for a name that does not exist: ERROR_PATH_NOT_FOUND when its folder is missing
// too, ERROR_FILE_NOT_FOUND otherwise.
DWORD MissingNameError(const std::string& nativePath);

// The process's current directory in native form; empty if it cannot be read.
std::string NativeCurrentDirectory();

} // namespace standin
