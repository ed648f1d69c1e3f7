// MultiByteToWideChar for code page 932, which is also the ANSI code page here. Invalid bytes
// are refused with MB_ERR_INVALID_CHARS; without it Windows puts a default character in their
// place, which the stand-in does not imitate.
#include <cstring>
#include <string>

#include "platform/common/text_codec.h"
#include "platform/common/unsupported.h"
#include "platform/seam.h"

int WINAPI MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                               LPWSTR lpWideCharStr, int cchWideChar) {
    if (CodePage != CP_ACP && CodePage != 932) {
        standin::ReportUnsupported("MultiByteToWideChar", "code page " + std::to_string(CodePage));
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
    std::u16string units;
    if (!standin::Cp932ToUtf16(lpMultiByteStr, size, &units)) {
        if (dwFlags & MB_ERR_INVALID_CHARS) {
            SetLastError(ERROR_NO_UNICODE_TRANSLATION);
            return 0;
        }
        standin::ReportUnsupported("MultiByteToWideChar",
                                   "an invalid character without MB_ERR_INVALID_CHARS");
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
