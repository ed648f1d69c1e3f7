// Shift-JIS to UTF-16 with iconv; the terminal's encoding is UTF-8.
#include <iconv.h>

#include <cstdio>
#include <cstdlib>

#include "tools/configsav/console_text.h"
#include "tools/configsav/message_texts.h"

std::u16string ShiftJisToUtf16(const std::string& sjis) {
    static iconv_t converter = iconv_open("UTF-16LE", "CP932");
    std::u16string units;
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        for (unsigned char c : sjis)
            units += c < 0x80 ? char16_t(c) : u'?';
        return units;
    }
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(sjis.data());
    std::size_t inLeft = sjis.size();
    while (inLeft > 0) {
        char out[64];
        char* outPtr = out;
        std::size_t outLeft = sizeof out;
        std::size_t done = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
        for (char* p = out; p + 1 < outPtr; p += 2)
            units += char16_t(uint8_t(p[0]) | uint8_t(p[1]) << 8);
        if (done == std::size_t(-1) && outPtr == out) {
            // A byte that starts no Shift-JIS character.
            units += u'?';
            ++in;
            --inLeft;
        }
    }
    return units;
}

void ShowText(ConsoleStream stream, const std::string& utf8) {
    std::FILE* file = stream == CONSOLE_OUT ? stdout : stderr;
    std::fwrite(utf8.data(), 1, utf8.size(), file);
    std::fflush(file);
}

KeyConfigLanguage UserMessageLanguage() {
    return LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}
