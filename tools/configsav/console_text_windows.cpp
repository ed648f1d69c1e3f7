// Shift-JIS and UTF-8 through UTF-16; UTF-16 to a console, UTF-8 elsewhere.
#include <windows.h>

#include <cstdio>

#include "tools/configsav/console_text.h"
#include "tools/configsav/message_texts.h"

namespace {

std::wstring Widen(UINT codePage, const std::string& text) {
    if (text.empty())
        return std::wstring();
    int length = MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(length > 0 ? length : 0, L'\0');
    if (length > 0)
        MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), &wide[0], length);
    return wide;
}

} // namespace

std::u16string ShiftJisToUtf16(const std::string& sjis) {
    std::wstring wide = Widen(932, sjis);
    return std::u16string(wide.begin(), wide.end());
}

void ShowText(ConsoleStream stream, const std::string& utf8) {
    std::FILE* file = stream == CONSOLE_OUT ? stdout : stderr;
    std::fflush(file);
    HANDLE hOutput = GetStdHandle(stream == CONSOLE_OUT ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (hOutput != INVALID_HANDLE_VALUE && GetConsoleMode(hOutput, &mode)) {
        // A console shows UTF-16 right whatever its code page; it ends lines at \n itself.
        std::wstring wide = Widen(CP_UTF8, utf8);
        for (std::size_t done = 0; done < wide.size();) {
            DWORD written = 0;
            DWORD chunk = DWORD(wide.size() - done < 8192 ? wide.size() - done : 8192);
            if (!WriteConsoleW(hOutput, wide.data() + done, chunk, &written, nullptr) ||
                written == 0)
                break;
            done += written;
        }
        return;
    }
    // A file or a pipe: UTF-8 on every system, as write reads it back.
    std::fwrite(utf8.data(), 1, utf8.size(), file); // a text stream: \r\n line ends
    std::fflush(file);
}

KeyConfigLanguage UserMessageLanguage() {
    constexpr LANGID JAPANESE_PRIMARY_LANGUAGE = 0x11; // LANG_JAPANESE
    return (GetUserDefaultUILanguage() & 0x3FF) == JAPANESE_PRIMARY_LANGUAGE
               ? KEYCONFIG_LANGUAGE_JAPANESE
               : KEYCONFIG_LANGUAGE_ENGLISH;
}
