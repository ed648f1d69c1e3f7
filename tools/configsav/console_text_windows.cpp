// Shift-JIS through UTF-16 into the console's output code page.
#include <windows.h>

#include "tools/configsav/console_text.h"

std::u16string ShiftJisToUtf16(const std::string& sjis) {
    if (sjis.empty())
        return std::u16string();
    int length = MultiByteToWideChar(932, 0, sjis.data(), int(sjis.size()), nullptr, 0);
    std::wstring wide(length > 0 ? length : 0, L'\0');
    if (length > 0)
        MultiByteToWideChar(932, 0, sjis.data(), int(sjis.size()), &wide[0], length);
    return std::u16string(wide.begin(), wide.end());
}

std::string ShiftJisToConsole(const std::string& sjis) {
    std::u16string units = ShiftJisToUtf16(sjis);
    if (units.empty())
        return std::string();
    std::wstring wide(units.begin(), units.end());
    // Without a console the program's ANSI code page stands in.
    UINT codePage = GetConsoleOutputCP();
    if (codePage == 0)
        codePage = GetACP();
    int length = WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), nullptr, 0,
                                     nullptr, nullptr);
    std::string text(length > 0 ? length : 0, '\0');
    if (length > 0)
        WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), &text[0], length, nullptr,
                            nullptr);
    return text;
}
