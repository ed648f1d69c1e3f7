// GetPrivateProfileIntA: reads one integer from an INI file, fresh from the disk on each call.
//
// Lines are "[section]" or "key=value"; names match without regard to case; spaces and tabs
// around names and values do not count; only the first section of a name is searched and
// its first matching key wins. A value enclosed in matching quotes loses them. An empty value
// gives the default. Otherwise the value is read the way Windows reads integers: an optional
// sign, then "0x", "0o" or "0b" for base 16, 8 or 2 (lower case only), then as many digits as
// follow, wrapping modulo 2^32; no digits at all reads as 0 ("12abc" is 12, "abc" is 0).
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/common/text_codec.h"
#include "platform/common/unsupported.h"
#include "platform/platform.h"
#include "platform/kernel/native_path.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string Trim(const std::string& text) {
    std::string::size_type begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// Compares names ignoring the case of ASCII letters; the second byte of a double-byte
// character is compared as it is, since it may fall in the range of ASCII letters.
bool SameName(const std::string& a, const char* b) {
    std::string::size_type i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (platform::IsShiftJisLeadByte(x) && x == y && i + 1 < a.size()) {
            ++i;
            if (a[i] != b[i])
                return false;
            continue;
        }
        auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
        if (lower(x) != lower(y))
            return false;
    }
    return i == a.size() && b[i] == '\0';
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return 99;
}

INT ReadInteger(const std::string& value) {
    std::string::size_type i = 0;
    bool bNegative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-'))
        bNegative = value[i++] == '-';
    unsigned base = 10;
    if (i + 1 < value.size() && value[i] == '0') {
        char prefix = value[i + 1];
        base = prefix == 'x' ? 16 : prefix == 'o' ? 8 : prefix == 'b' ? 2 : 10;
        if (base != 10)
            i += 2;
    }
    uint32_t result = 0;
    for (; i < value.size() && DigitValue(value[i]) < int(base); ++i)
        result = result * base + uint32_t(DigitValue(value[i]));
    if (bNegative)
        result = 0u - result;
    return INT(int32_t(result));
}

// The value of the key, with its quotes removed; false when the file, section or key is missing.
bool FindValue(std::istream& file, LPCSTR lpAppName, LPCSTR lpKeyName, std::string& value) {
    enum { Before, Inside, After } where = Before;
    std::string line;
    while (std::getline(file, line) && where != After) {
        std::string text = Trim(line);
        if (!text.empty() && text[0] == '[') {
            std::string::size_type close = text.find(']');
            std::string name = Trim(text.substr(1, close == std::string::npos ? close : close - 1));
            if (where == Inside)
                where = After;
            else if (SameName(name, lpAppName))
                where = Inside;
            continue;
        }
        if (where != Inside)
            continue;
        std::string::size_type equals = text.find('=');
        std::string key = Trim(text.substr(0, equals));
        if (!SameName(key, lpKeyName))
            continue;
        value = equals == std::string::npos ? std::string() : Trim(text.substr(equals + 1));
        if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
            value = value.substr(1, value.size() - 2);
        return true;
    }
    return false;
}

} // namespace

UINT WINAPI GetPrivateProfileIntA(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault,
                                  LPCSTR lpFileName) {
    const char* function = "GetPrivateProfileIntA";
    if (lpAppName == nullptr || lpKeyName == nullptr) {
        platform::ReportUnsupported(function, "a null section or key name");
        return UINT(nDefault);
    }
    std::string path;
    if (!platform::ToNativePath(lpFileName, function, path))
        return UINT(nDefault);
    if (path.find('/') == std::string::npos) {
        // Windows looks for a bare name in the Windows directory, which the stand-in has not.
        std::fprintf(stderr,
                     "%s: \"%s\" names a file in the Windows directory, which the "
                     "stand-in has not; the default is returned\n",
                     function, lpFileName);
        return UINT(nDefault);
    }
    std::ifstream file(path, std::ios::binary);
    std::string value;
    if (!file || !FindValue(file, lpAppName, lpKeyName, value) || value.empty())
        return UINT(nDefault);
    return UINT(ReadInteger(value));
}
