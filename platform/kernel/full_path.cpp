// GetFullPathNameA: a name made absolute against the current directory and tidied lexically
// ("." and ".." resolved, repeated separators merged), without looking at the disk.

#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/kernel/native_path.h"

namespace {

std::string Tidy(const std::string& absolute) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (start <= absolute.size()) {
        std::string::size_type end = absolute.find('/', start);
        if (end == std::string::npos)
            end = absolute.size();
        std::string part = absolute.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string tidy;
    for (const std::string& part : parts)
        tidy += "/" + part;
    if (tidy.empty())
        return "/";
    // A name that ends in a separator names a folder and keeps the separator.
    if (absolute.back() == '/')
        tidy += '/';
    return tidy;
}

} // namespace

DWORD WINAPI GetFullPathNameA(LPCSTR lpFileName, DWORD nBufferLength, LPSTR lpBuffer,
                              LPSTR* lpFilePart) {
    std::string path;
    if (!platform::ToNativePath(lpFileName, "GetFullPathNameA", path))
        return 0;
    if (path.empty()) {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    if (path[0] != '/') {
        std::string folder = platform::NativeCurrentDirectory();
        if (folder.empty()) {
            SetLastError(ERROR_PATH_NOT_FOUND);
            return 0;
        }
        path = folder + "/" + path;
    }
    std::string full = platform::FromNativePath(Tidy(path));
    DWORD length = DWORD(full.size());
    if (lpBuffer == nullptr || nBufferLength < length + 1)
        return length + 1;
    std::memcpy(lpBuffer, full.c_str(), length + 1);
    if (lpFilePart != nullptr) {
        // '/' is never a trail byte.
        char* lastSeparator = std::strrchr(lpBuffer, '/');
        *lpFilePart = lastSeparator[1] != '\0' ? lastSeparator + 1 : nullptr;
    }
    return length;
}
