#include "platform/terminal/terminal_text.h"

#include <iconv.h>
#include <langinfo.h>

#include <cwchar>

#include "platform/common/text_codec.h"

namespace platform::terminal {
namespace {

const iconv_t kNoConversion = reinterpret_cast<iconv_t>(-1);

// The cells the locale gives a converted character; 0 when it gives none.
int LocaleWidth(const std::string& bytes) {
    std::mbstate_t state{};
    wchar_t wide = 0;
    std::size_t used = std::mbrtowc(&wide, bytes.data(), bytes.size(), &state);
    if (used != bytes.size())
        return 0;
    int width = ::wcwidth(wide);
    return width == 1 || width == 2 ? width : 0;
}

} // namespace

std::string LocaleCodeset() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset && *codeset ? codeset : "ANSI_X3.4-1968";
}

TextEncoder::TextEncoder(const std::string& codeset) : cd(iconv_open(codeset.c_str(), "CP932")) {}

TextEncoder::~TextEncoder() {
    if (CanConvert())
        iconv_close(static_cast<iconv_t>(cd));
}

bool TextEncoder::CanConvert() const {
    return static_cast<iconv_t>(cd) != kNoConversion;
}

std::vector<Glyph> TextEncoder::Glyphs(const std::string& sjis) const {
    std::vector<Glyph> glyphs;
    for (std::size_t i = 0; i < sjis.size();) {
        unsigned char lead = static_cast<unsigned char>(sjis[i]);
        std::size_t length = IsShiftJisLeadByte(lead) && i + 1 < sjis.size() ? 2 : 1;
        std::string character = sjis.substr(i, length);
        i += length;
        if (length == 1 && (lead < 0x20 || lead == 0x7F)) {
            glyphs.push_back({" ", 1});
            continue;
        }
        char out[16];
        char* in = &character[0];
        std::size_t inLeft = character.size();
        char* outPtr = out;
        std::size_t outLeft = sizeof out;
        bool converted = false;
        if (CanConvert()) {
            iconv_t conversion = static_cast<iconv_t>(cd);
            iconv(conversion, nullptr, nullptr, nullptr, nullptr);
            converted = iconv(conversion, &in, &inLeft, &outPtr, &outLeft) != std::size_t(-1) &&
                        inLeft == 0 && outPtr != out;
        }
        if (!converted && !CanConvert() && lead < 0x80) {
            glyphs.push_back({character, 1}); // every terminal shows ASCII
            continue;
        }
        if (!converted) {
            glyphs.push_back({"?", 1});
            continue;
        }
        Glyph glyph{std::string(out, std::size_t(outPtr - out)), 0};
        glyph.width = LocaleWidth(glyph.bytes);
        if (glyph.width == 0)
            glyph.width = int(length);
        glyphs.push_back(glyph);
    }
    return glyphs;
}

int WidthOf(const std::vector<Glyph>& glyphs) {
    int width = 0;
    for (const Glyph& glyph : glyphs)
        width += glyph.width;
    return width;
}

} // namespace platform::terminal
