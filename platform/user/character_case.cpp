// CharUpperBuffW for the characters that the modelled keyboard layouts type: Basic Latin and
// Latin-1. Other characters stay as they are, and the call says so.
#include "platform/common/unsupported.h"
#include "platform/platform.h"

namespace {

char16_t UpperCaseOf(char16_t ch) {
    if (ch >= u'a' && ch <= u'z')
        return char16_t(ch - 0x20);
    // à..þ but the division sign; ÿ's capital is outside Latin-1. ß, µ have none here.
    if (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7)
        return char16_t(ch - 0x20);
    if (ch == 0xFF)
        return 0x178;
    return ch;
}

} // namespace

DWORD WINAPI CharUpperBuffW(LPWSTR lpsz, DWORD cchLength) {
    if (lpsz == nullptr)
        return 0;
    bool bBeyondLatin1 = false;
    for (DWORD i = 0; i < cchLength; ++i) {
        if (lpsz[i] > 0xFF)
            bBeyondLatin1 = true;
        lpsz[i] = UpperCaseOf(lpsz[i]);
    }
    if (bBeyondLatin1)
        platform::ReportUnsupported("CharUpperBuffW", "characters beyond Latin-1");
    return cchLength;
}
