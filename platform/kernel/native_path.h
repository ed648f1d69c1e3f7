// Windows path names on the native file system: names are text of the ANSI code page, as for
// the A functions, or UTF-16, as for the W functions, and UTF-8 on the native side; '\' and '/'
// both separate, and the names the native side has no equivalent for (drive letters, UNC
// shares) are refused.
#pragma once

#include <string>

#include "platform/platform.h"

namespace platform {

// Converts lpName to a native path. On a refused or null name it reports through
// ReportUnsupported (or sets ERROR_INVALID_PARAMETER for null, ERROR_INVALID_NAME for bytes
// that are no text of the ANSI code page) and returns false.
bool ToNativePath(LPCSTR lpName, const char* function, std::string& nativePath);

// The same for a name in UTF-16, as the W functions take it; a lone surrogate, which the
// native side cannot hold, is refused with ERROR_INVALID_NAME.
bool ToNativePath(LPCWSTR lpName, const char* function, std::string& nativePath);

// A native path as the A functions return names: in the ANSI code page, with '?' for a
// character the code page lacks.
std::string FromNativePath(const std::string& nativePath);

// The error for a name that does not exist: ERROR_PATH_NOT_FOUND when its folder is missing
// too, ERROR_FILE_NOT_FOUND otherwise.
DWORD MissingNameError(const std::string& nativePath);

// The process's current directory in native form; empty if it cannot be read.
std::string NativeCurrentDirectory();

} // namespace platform
