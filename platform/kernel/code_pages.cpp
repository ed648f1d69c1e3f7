// The ANSI code page and the conversions between code pages and UTF-16. Without
// MB_ERR_INVALID_CHARS an invalid byte sequence becomes the code page's replacement character
// (platform/common/code_page_codec.h); with it the conversion fails.
#include <cstring>
#include <string>

#include "platform/common/code_page_codec.h"
#include "platform/common/text_codec.h"
#include "platform/common/service_resets.h"
#include "platform/common/unsupported.h"
#include "platform/kernel/kernel_driver.h"
#include "platform/platform.h"

namespace platform {
namespace {

UINT ansiCodePage = 932;
LANGID userUILanguage = 0x0411;

// Where MultiByteToWideChar decodes: made room for, and every converter opened, as the program
// starts, so that a conversion of a short text allocates nothing, as on Windows.
std::u16string& DecodedUnits() {
    static std::u16string& units = *[] {
        auto* pUnits = new std::u16string;
        pUnits->reserve(1024);
        DecodeCodePageInto(932, "\x81\xAA", 2, *pUnits);
        DecodeCodePageInto(1252, "\xE9", 1, *pUnits);
        DecodeCodePageInto(65001, "\xC3\xA9", 2, *pUnits);
        pUnits->clear();
        return pUnits;
    }();
    return units;
}
const bool bDecodeRoomMade = DecodedUnits().empty();

// CP_ACP as the code page it stands for; 0 (after a report) for one the stand-in lacks.
UINT Resolve(const char* function, UINT codePage) {
    if (codePage == CP_ACP)
        return ansiCodePage;
    if (IsKnownCodePage(codePage))
        return codePage;
    ReportUnsupported(function, "code page " + std::to_string(codePage));
    return 0;
}

} // namespace

void ResetAnsiCodePage() {
    ansiCodePage = 932;
    userUILanguage = 0x0411;
}

} // namespace platform

namespace platform::driver {

bool SetAnsiCodePage(UINT codePage) {
    if (!IsKnownCodePage(codePage))
        return false;
    ansiCodePage = codePage;
    return true;
}

void SetUserUILanguage(LANGID language) {
    userUILanguage = language;
}

} // namespace platform::driver

LANGID WINAPI GetUserDefaultUILanguage() {
    return platform::userUILanguage;
}

UINT WINAPI GetACP() {
    return platform::ansiCodePage;
}

BOOL WINAPI IsDBCSLeadByte(BYTE TestChar) {
    return platform::ansiCodePage == 932 && platform::IsShiftJisLeadByte(TestChar) ? TRUE : FALSE;
}

int WINAPI MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                               LPWSTR lpWideCharStr, int cchWideChar) {
    UINT codePage = platform::Resolve("MultiByteToWideChar", CodePage);
    if (codePage == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if ((dwFlags & ~MB_ERR_INVALID_CHARS) != 0) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    if (lpMultiByteStr == nullptr || cbMultiByte == 0 || cbMultiByte < -1 || cchWideChar < 0 ||
        (cchWideChar > 0 && lpWideCharStr == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // -1: the text and its terminating zero, which is converted too.
    std::size_t size =
        cbMultiByte == -1 ? std::strlen(lpMultiByteStr) + 1 : std::size_t(cbMultiByte);
    bool bInvalid = false;
    std::u16string& units = platform::DecodedUnits();
    units.clear();
    platform::DecodeCodePageInto(codePage, lpMultiByteStr, size, units, &bInvalid);
    if (bInvalid && (dwFlags & MB_ERR_INVALID_CHARS)) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }
    if (cchWideChar == 0)
        return int(units.size());
    if (units.size() > std::size_t(cchWideChar)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(lpWideCharStr, units.data(), units.size() * sizeof(WCHAR));
    return int(units.size());
}

int WINAPI WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                               LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                               BOOL* lpUsedDefaultChar) {
    UINT codePage = platform::Resolve("WideCharToMultiByte", CodePage);
    if (codePage == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The stand-in makes no best-fit mappings, so WC_NO_BEST_FIT_CHARS changes nothing; a
    // default character of its own is not offered. UTF-8 takes neither (documented).
    if ((dwFlags & ~WC_NO_BEST_FIT_CHARS) != 0 ||
        (codePage == CP_UTF8 && (dwFlags != 0 || lpDefaultChar || lpUsedDefaultChar))) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    if (lpDefaultChar != nullptr) {
        platform::ReportUnsupported("WideCharToMultiByte", "a default character of the caller's");
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (lpWideCharStr == nullptr || cchWideChar == 0 || cchWideChar < -1 || cbMultiByte < 0 ||
        (cbMultiByte > 0 && lpMultiByteStr == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::size_t length = 0;
    if (cchWideChar == -1)
        while (lpWideCharStr[length++] != 0) {
        }
    else
        length = std::size_t(cchWideChar);
    bool bDefaultUsed = false;
    std::string bytes = platform::EncodeCodePage(codePage, lpWideCharStr, length, &bDefaultUsed);
    if (lpUsedDefaultChar != nullptr)
        *lpUsedDefaultChar = bDefaultUsed ? TRUE : FALSE;
    if (cbMultiByte == 0)
        return int(bytes.size());
    if (bytes.size() > std::size_t(cbMultiByte)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(lpMultiByteStr, bytes.data(), bytes.size());
    return int(bytes.size());
}
