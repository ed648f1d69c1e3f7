#include "platform/common/code_page_codec.h"

#include <iconv.h>

#include <cerrno>

#include "platform/common/text_codec.h"

namespace platform {
namespace {

const char* IconvName(unsigned codePage) {
    switch (codePage) {
    case 932:
        return "CP932";
    case 1252:
        return "CP1252";
    case 65001:
        return "UTF-8";
    }
    return nullptr;
}

// The converter from a code page to UTF-16, opened at its first use and kept.
iconv_t DecoderOf(unsigned codePage) {
    static iconv_t decoders[3] = {reinterpret_cast<iconv_t>(-1), reinterpret_cast<iconv_t>(-1),
                                  reinterpret_cast<iconv_t>(-1)};
    static bool opened[3] = {};
    int slot = codePage == 932 ? 0 : codePage == 1252 ? 1 : 2;
    if (!opened[slot]) {
        decoders[slot] = iconv_open("UTF-16LE", IconvName(codePage));
        opened[slot] = true;
    }
    return decoders[slot];
}

// One character of `size` bytes through iconv; false when it is none of the code page's.
bool DecodeOne(iconv_t cd, const char* bytes, std::size_t size, std::u16string& out) {
    char16_t units[4];
    char* in = const_cast<char*>(bytes);
    char* outPtr = reinterpret_cast<char*>(units);
    std::size_t inLeft = size, outLeft = sizeof units;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == std::size_t(-1) || inLeft != 0)
        return false;
    out.append(units, std::size_t(reinterpret_cast<char16_t*>(outPtr) - units));
    return true;
}

// The length of the UTF-8 sequence a byte leads, 0 for a byte that leads none.
std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

bool IsKnownCodePage(unsigned codePage) {
    return IconvName(codePage) != nullptr;
}

std::u16string DecodeCodePage(unsigned codePage, const char* bytes, std::size_t size,
                              bool* bInvalid) {
    std::u16string out;
    DecodeCodePageInto(codePage, bytes, size, out, bInvalid);
    return out;
}

void DecodeCodePageInto(unsigned codePage, const char* bytes, std::size_t size, std::u16string& out,
                        bool* bInvalid) {
    if (bInvalid != nullptr)
        *bInvalid = false;
    if (!IsKnownCodePage(codePage))
        return;
    iconv_t cd = DecoderOf(codePage);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return;
    auto replace = [&](char16_t unit) {
        out += unit;
        if (bInvalid != nullptr)
            *bInvalid = true;
    };
    std::size_t i = 0;
    while (i < size) {
        unsigned char byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            out += char16_t(byte);
            ++i;
            continue;
        }
        if (codePage == 932) {
            if (IsShiftJisLeadByte(byte)) {
                std::size_t length = i + 1 < size ? 2 : 1;
                if (length == 1 || !DecodeOne(cd, bytes + i, 2, out))
                    replace(0x30FB);
                i += length;
            } else {
                if (!DecodeOne(cd, bytes + i, 1, out))
                    replace(byte == 0x80   ? char16_t(0x0080)
                            : byte == 0xA0 ? char16_t(0xF8F0)
                                           : char16_t(0xF8F1 + (byte - 0xFD)));
                ++i;
            }
        } else if (codePage == 1252) {
            // The five bytes without a character stand for the control characters of their
            // value, a mapping like any other.
            if (!DecodeOne(cd, bytes + i, 1, out))
                out += char16_t(byte);
            ++i;
        } else {
            std::size_t length = Utf8Length(byte);
            if (length != 0 && i + length <= size && DecodeOne(cd, bytes + i, length, out)) {
                i += length;
                continue;
            }
            // The lead byte and the continuation bytes that follow it, up to its length.
            std::size_t skip = 1;
            while (length > 1 && skip < length && i + skip < size &&
                   (static_cast<unsigned char>(bytes[i + skip]) & 0xC0) == 0x80)
                ++skip;
            replace(0xFFFD);
            i += skip;
        }
    }
}

std::string EncodeCodePage(unsigned codePage, const char16_t* units, std::size_t length,
                           bool* bDefaultUsed) {
    std::string out;
    if (bDefaultUsed != nullptr)
        *bDefaultUsed = false;
    iconv_t cd = iconv_open(IconvName(codePage), "UTF-16LE");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return out;
    for (std::size_t i = 0; i < length; ++i) {
        // A surrogate pair goes through as one character.
        std::size_t count = units[i] >= 0xD800 && units[i] < 0xDC00 && i + 1 < length ? 2 : 1;
        char buffer[8];
        char* in = reinterpret_cast<char*>(const_cast<char16_t*>(units + i));
        char* outPtr = buffer;
        std::size_t inLeft = count * 2, outLeft = sizeof buffer;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == std::size_t(-1) || inLeft != 0) {
            out += '?';
            if (bDefaultUsed != nullptr)
                *bDefaultUsed = true;
        } else {
            out.append(buffer, std::size_t(outPtr - buffer));
        }
        i += count - 1;
    }
    iconv_close(cd);
    return out;
}

} // namespace platform
