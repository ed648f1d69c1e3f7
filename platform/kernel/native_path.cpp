#include "platform/kernel/native_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <climits>

#include "platform/common/unsupported.h"

namespace standin {

bool ToNativePath(LPCSTR lpName, const char* function, std::string& nativePath) {
    if (lpName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    std::string name(lpName);
    auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') {
        ReportUnsupported(function, "a drive letter");
        return false;
    }
    if (name.size() >= 2 && isSeparator(name[0]) && isSeparator(name[1])) {
        ReportUnsupported(function, "a UNC name");
        return false;
    }
    for (char& c : name)
        if (c == '\\')
            c = '/';
    nativePath = name;
    return true;
}

DWORD MissingNameError(const std::string& nativePath) {
    std::string::size_type slash = nativePath.find_last_of('/');
    if (slash == std::string::npos)
        return ERROR_FILE_NOT_FOUND;
    std::string folder = slash == 0 ? "/" : nativePath.substr(0, slash);
    struct stat st;
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return ERROR_PATH_NOT_FOUND;
    return ERROR_FILE_NOT_FOUND;
}

std::string NativeCurrentDirectory() {
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string();
}

} // namespace standin
