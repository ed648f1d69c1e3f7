#include "platform/common/text_codec.h"

#include <iconv.h>

#include <cerrno>

#include "platform/common/little_endian.h"

namespace platform {
namespace {

// Converts with iconv; an input sequence that cannot be converted becomes '?' and the
// conversion goes on after it (`step` bytes, one code unit of the input).
std::string Convert(const char* to, const char* from, const char* input, std::size_t size,
                    std::size_t step) {
    std::string out;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return out;
    char buffer[256];
    char* in = const_cast<char*>(input);
    std::size_t inLeft = size;
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        std::size_t done = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, std::size_t(outPtr - buffer));
        if (done == std::size_t(-1) && errno != E2BIG) {
            out += '?';
            std::size_t skip = inLeft < step ? inLeft : step;
            in += skip;
            inLeft -= skip;
        }
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    iconv_close(cd);
    return out;
}

} // namespace

std::string Utf16ToCp932(const char16_t* text, std::size_t length) {
    std::string bytes;
    for (std::size_t i = 0; i < length; ++i) {
        bytes += char(text[i] & 0xFF);
        bytes += char(text[i] >> 8);
    }
    return Convert("CP932", "UTF-16LE", bytes.data(), bytes.size(), 2);
}

std::string Cp932ToUtf8(const std::string& text) {
    return Convert("UTF-8", "CP932", text.data(), text.size(), 1);
}

bool Cp932ToUtf16(const char* text, std::size_t size, std::u16string* units) {
    iconv_t cd = iconv_open("UTF-16LE", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    std::string bytes(size * 2 + 2, '\0'); // a character takes at most two units per byte
    char* in = const_cast<char*>(text);
    std::size_t inLeft = size;
    char* out = &bytes[0];
    std::size_t outLeft = bytes.size();
    bool bWhole = iconv(cd, &in, &inLeft, &out, &outLeft) != std::size_t(-1) && inLeft == 0;
    iconv_close(cd);
    if (!bWhole)
        return false;
    units->clear();
    for (const char* p = bytes.data(); p + 1 < out; p += 2)
        units->push_back(char16_t(ReadLittleWord(reinterpret_cast<const unsigned char*>(p))));
    return true;
}

} // namespace platform
