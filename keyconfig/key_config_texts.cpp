// The rebinding screen's texts: names, sentences and conflict warnings from the text tables.
#include "keyconfig/key_config_texts.h"

#include <cstring>

#include "keyconfig/assign_label.h"
#include "app/texts/component_texts.h"

namespace {

bool IsLeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Text written into a buffer of a fixed size, cut at a whole character when it is full.
struct TextWriter {
    char* pszText;
    int size;
    int length;
    bool bFull;

    // Appends `count` bytes of text (or up to its zero), whole characters only.
    void Append(const char* pszPart, std::size_t count = std::size_t(-1)) {
        const char* pEnd = pszPart;
        while (std::size_t(pEnd - pszPart) < count && *pEnd != '\0')
            ++pEnd;
        for (const char* p = pszPart; p < pEnd && !bFull;) {
            int width = IsLeadByte(static_cast<unsigned char>(*p)) && p + 1 < pEnd ? 2 : 1;
            if (length + width + 1 > size) {
                bFull = true;
                break;
            }
            std::memcpy(pszText + length, p, std::size_t(width));
            length += width;
            p += width;
        }
        pszText[length] = '\0';
    }

    void AppendNumber(int value) {
        char digits[12];
        int count = 0;
        unsigned rest = value < 0 ? 0u - unsigned(value) : unsigned(value);
        do {
            digits[count++] = char('0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        char text[13];
        int n = 0;
        if (value < 0)
            text[n++] = '-';
        while (count > 0)
            text[n++] = digits[--count];
        text[n] = '\0';
        Append(text);
    }
};

// The name of the first slot of a mask.
const char* FirstSlotName(uint8_t slotMask) {
    for (int k = 0; k < SLOT_COUNT; ++k)
        if (slotMask >> k & 1)
            return KeySlotName(k);
    return "";
}

// The pattern with "%1" .. "%5" replaced by the arguments (numbers are written as digits
// when their text is null). '%' and digits are ASCII, never the second byte of a Shift-JIS
// character, so a pattern is scanned byte by byte.
struct PatternArgument {
    const char* pszText;
    int number;
};

bool IsPlaceholder(const char* p) {
    return p[0] == '%' && p[1] >= '1' && p[1] <= '5';
}

void WritePattern(TextWriter& out, const char* pszPattern, const PatternArgument (&args)[5]) {
    const char* p = pszPattern;
    while (*p != '\0') {
        if (IsPlaceholder(p)) {
            const PatternArgument& arg = args[p[1] - '1'];
            if (arg.pszText != nullptr)
                out.Append(arg.pszText);
            else
                out.AppendNumber(arg.number);
            p += 2;
            continue;
        }
        const char* pRun = p;
        while (*p != '\0' && !IsPlaceholder(p))
            ++p;
        out.Append(pRun, std::size_t(p - pRun));
    }
}

} // namespace

const char* KeySlotName(int slot) {
    if (slot < 0 || slot >= SLOT_COUNT)
        return "";
    return ComponentText(ComponentTextId(COMPONENT_TEXT_SLOT_UP + slot));
}

const char* KeyConfigLoadText(const KeyConfigLoad* pLoad) {
    if (pLoad == nullptr)
        return "";
    switch (pLoad->status) {
    case KEYCONFIG_LOADED:
        return ComponentText(COMPONENT_TEXT_LOAD_LOADED);
    case KEYCONFIG_NO_FILE:
        return ComponentText(COMPONENT_TEXT_LOAD_NO_FILE);
    case KEYCONFIG_REJECTED:
        return ComponentText(COMPONENT_TEXT_LOAD_REJECTED);
    case KEYCONFIG_READ_FAILED:
        return ComponentText(COMPONENT_TEXT_LOAD_READ_FAILED);
    case KEYCONFIG_NOT_OPENED:
        return ComponentText(COMPONENT_TEXT_LOAD_NOT_OPENED);
    default:
        return ComponentText(COMPONENT_TEXT_LOAD_NO_BUFFERS);
    }
}

const char* KeyConfigSaveText(const KeyConfigSave* pSave) {
    if (pSave == nullptr)
        return "";
    switch (pSave->status) {
    case KEYCONFIG_SAVED:
        return ComponentText(COMPONENT_TEXT_SAVE_SAVED);
    case KEYCONFIG_SAVE_NOT_CREATED:
        return ComponentText(COMPONENT_TEXT_SAVE_NOT_CREATED);
    case KEYCONFIG_SAVE_NOT_WRITTEN:
        return ComponentText(COMPONENT_TEXT_SAVE_NOT_WRITTEN);
    case KEYCONFIG_SAVE_NOT_REPLACED:
        return ComponentText(COMPONENT_TEXT_SAVE_NOT_REPLACED);
    default:
        return ComponentText(COMPONENT_TEXT_SAVE_NO_BUFFERS);
    }
}

bool DescribeKeyConflict(const KeyConflict* pConflict, char* pszText, int size) {
    if (pConflict == nullptr || pszText == nullptr || size < 1)
        return false;
    TextWriter out = {pszText, size, 0, false};
    pszText[0] = '\0';
    char szLabel[ASSIGN_LABEL_SIZE];
    BuildAssignLabel(pConflict->input, szLabel);
    const KeyConflict& c = *pConflict;
    switch (c.kind) {
    case KEYCONFLICT_SLOTS:
        // %1 the input, %2 the setting.
        WritePattern(out, ComponentText(COMPONENT_TEXT_CONFLICT_SLOTS),
                     {{szLabel, 0}, {nullptr, c.setting[0] + 1}, {}, {}, {}});
        break;
    case KEYCONFLICT_PLAYERS:
        // %1 the input, %2 its slot for %3 the first player, %4 its slot for %5 the second.
        WritePattern(out, ComponentText(COMPONENT_TEXT_CONFLICT_PLAYERS),
                     {{szLabel, 0},
                      {FirstSlotName(c.slotMask[0]), 0},
                      {nullptr, c.player[0] + 1},
                      {FirstSlotName(c.slotMask[1]), 0},
                      {nullptr, c.player[1] + 1}});
        break;
    default:
        // %1 and %2 the players, %3 the setting.
        WritePattern(out, ComponentText(COMPONENT_TEXT_CONFLICT_SHARED_SETTING),
                     {{nullptr, c.player[0] + 1},
                      {nullptr, c.player[1] + 1},
                      {nullptr, c.setting[0] + 1},
                      {},
                      {}});
        break;
    }
    return true;
}
