#include "platform/kernel/native_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstring>

#include "platform/common/code_page_codec.h"
#include "platform/common/unsupported.h"

namespace platform {

namespace {

// A name as UTF-16 to a native path; `name` is changed on the way.
bool WideNameToNativePath(std::u16string& name, const char* function, std::string& nativePath) {
    auto isSeparator = [](char16_t c) { return c == u'\\' || c == u'/'; };
    if (name.size() >= 2 && name[0] < 0x80 && std::isalpha(name[0]) && name[1] == u':') {
        ReportUnsupported(function, "a drive letter");
        return false;
    }
    if (name.size() >= 2 && isSeparator(name[0]) && isSeparator(name[1])) {
        ReportUnsupported(function, "a UNC name");
        return false;
    }
    for (char16_t& c : name)
        if (c == u'\\')
            c = u'/';
    // A lone surrogate has no UTF-8 form: the native side cannot hold such a name.
    bool bUnpaired = false;
    nativePath = EncodeCodePage(CP_UTF8, name.data(), name.size(), &bUnpaired);
    if (bUnpaired) {
        SetLastError(ERROR_INVALID_NAME);
        return false;
    }
    return true;
}

} // namespace

bool ToNativePath(LPCSTR lpName, const char* function, std::string& nativePath) {
    if (lpName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    // Separators are characters, not bytes: a trail byte of code page 932 may be 0x5C.
    bool bInvalid = false;
    std::u16string name = DecodeCodePage(GetACP(), lpName, std::strlen(lpName), &bInvalid);
    if (bInvalid) {
        SetLastError(ERROR_INVALID_NAME);
        return false;
    }
    return WideNameToNativePath(name, function, nativePath);
}

bool ToNativePath(LPCWSTR lpName, const char* function, std::string& nativePath) {
    if (lpName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    std::u16string name(lpName);
    return WideNameToNativePath(name, function, nativePath);
}

std::string FromNativePath(const std::string& nativePath) {
    std::u16string name = DecodeCodePage(CP_UTF8, nativePath.data(), nativePath.size());
    return EncodeCodePage(GetACP(), name.data(), name.size());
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

} // namespace platform
