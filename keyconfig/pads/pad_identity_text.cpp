// Writing and reading the text of config.pad.
#include "keyconfig/pads/pad_identity_text.h"

#include <cstring>

namespace {

const char FINGERPRINT_KEY[] = "config.sav ";
const char PAD_KEY[] = "pad ";
// After the number on the line of a pad read through XInput.
const char XINPUT_TOKEN[] = " xinput";
const char INSTANCE_KEY[] = "instance ";
const char PRODUCT_KEY[] = "product ";
const char PRODUCT_NAME_KEY[] = "product name";
const char INSTANCE_NAME_KEY[] = "instance name";

// `digits` upper-case hex digits of value at p; the end.
char* PutHex(char* p, uint32_t value, int digits) {
    static const char HEX[] = "0123456789ABCDEF";
    for (int i = digits - 1; i >= 0; --i) {
        p[i] = HEX[value & 15];
        value >>= 4;
    }
    return p + digits;
}

char NameByte(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// One line of the text, without its end.
struct Line {
    const char* text;
    std::size_t length;
    int number;
};

class LineReader {
public:
    LineReader(const uint8_t* data, std::size_t size)
        : pNext(reinterpret_cast<const char*>(data)), pEnd(pNext + size), number(0) {}

    // The next line; with bSkipNotes, the next that is neither blank nor a '#' note.
    bool Next(Line* pLine, bool bSkipNotes) {
        while (pNext < pEnd) {
            const char* pStart = pNext;
            const char* pFeed = static_cast<const char*>(std::memchr(pStart, '\n', pEnd - pStart));
            const char* pStop = pFeed != nullptr ? pFeed : pEnd;
            pNext = pFeed != nullptr ? pFeed + 1 : pEnd;
            ++number;
            if (pStop > pStart && pStop[-1] == '\r')
                --pStop;
            // Fields may be indented.
            while (pStart < pStop && (*pStart == ' ' || *pStart == '\t'))
                ++pStart;
            if (bSkipNotes && (pStart == pStop || *pStart == '#'))
                continue;
            *pLine = Line{pStart, std::size_t(pStop - pStart), number};
            return true;
        }
        return false;
    }

    int LastNumber() const { return number; }

private:
    const char* pNext;
    const char* pEnd;
    int number;
};

// The rest of the line after `key`, or null when the line does not start with it.
const char* After(const Line& line, const char* key, std::size_t* pRest) {
    std::size_t keyLength = std::strlen(key);
    if (line.length < keyLength || std::memcmp(line.text, key, keyLength) != 0)
        return nullptr;
    *pRest = line.length - keyLength;
    return line.text + keyLength;
}

bool ParsePadNumber(const char* text, std::size_t length, int* pNumber) {
    if (length == 0 || length > 5 || text[0] == '0')
        return false;
    int number = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        number = number * 10 + (text[i] - '0');
    }
    *pNumber = number;
    return number <= 32767;
}

class EntryParser {
public:
    explicit EntryParser(LineReader& reader) : reader(reader) {}

    // The GUID after `key` on the next line.
    PadTextError Guid(const char* key, GUID* pGuid) {
        Line line;
        if (!reader.Next(&line, true))
            return Fail(PAD_TEXT_UNFINISHED, reader.LastNumber() + 1);
        std::size_t length;
        const char* text = After(line, key, &length);
        if (text == nullptr)
            return Fail(PAD_TEXT_BAD_LINE, line.number);
        if (!ParseGuid(text, length, pGuid))
            return Fail(PAD_TEXT_BAD_GUID, line.number);
        return PAD_TEXT_PARSED;
    }

    // The name after `key` on the next line: all of the line after one space, or nothing.
    PadTextError Name(const char* key, char (&name)[MAX_PATH]) {
        Line line;
        if (!reader.Next(&line, true))
            return Fail(PAD_TEXT_UNFINISHED, reader.LastNumber() + 1);
        std::size_t length;
        const char* text = After(line, key, &length);
        if (text == nullptr || (length > 0 && text[0] != ' '))
            return Fail(PAD_TEXT_BAD_LINE, line.number);
        if (length > 0) {
            ++text;
            --length;
        }
        if (length >= MAX_PATH)
            return Fail(PAD_TEXT_LONG_NAME, line.number);
        if (std::memchr(text, 0, length) != nullptr)
            return Fail(PAD_TEXT_BAD_LINE, line.number);
        std::memcpy(name, text, length);
        name[length] = 0;
        return PAD_TEXT_PARSED;
    }

    PadTextError Fail(PadTextError error, int line) {
        problem = PadTextProblem{error, line};
        return error;
    }

    LineReader& reader;
    PadTextProblem problem{PAD_TEXT_PARSED, 0};
};

bool ParseFingerprint(const char* text, std::size_t length, uint32_t* pFingerprint) {
    if (length != 8)
        return false;
    uint32_t value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        int digit = HexValue(text[i]);
        if (digit < 0)
            return false;
        value = value << 4 | uint32_t(digit);
    }
    *pFingerprint = value;
    return true;
}

} // namespace

uint32_t ConfigFingerprint(const KeyAssignTable& table, const PlayerSettingMap& map) {
    uint32_t hash = 2166136261u;
    auto mix = [&hash](const void* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            hash ^= static_cast<const uint8_t*>(data)[i];
            hash *= 16777619u;
        }
    };
    mix(&table, sizeof table);
    mix(&map, sizeof map);
    return hash;
}

char* PutDecimal(char* p, unsigned value) {
    char digits[10];
    int count = 0;
    do {
        digits[count++] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0)
        *p++ = digits[--count];
    return p;
}

void FormatGuid(const GUID& guid, char (&text)[GUID_TEXT_SIZE]) {
    char* p = text;
    *p++ = '{';
    p = PutHex(p, guid.Data1, 8);
    *p++ = '-';
    p = PutHex(p, guid.Data2, 4);
    *p++ = '-';
    p = PutHex(p, guid.Data3, 4);
    for (int i = 0; i < 8; ++i) {
        if (i == 0 || i == 2)
            *p++ = '-';
        p = PutHex(p, guid.Data4[i], 2);
    }
    *p++ = '}';
    *p = 0;
}

bool ParseGuid(const char* text, std::size_t length, GUID* pGuid) {
    // Hex digits by position; the rest are the braces and dashes.
    static const char FORM[] = "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";
    if (length != GUID_TEXT_SIZE - 1)
        return false;
    uint8_t bytes[16];
    int digits = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (FORM[i] != 'x') {
            if (text[i] != FORM[i])
                return false;
            continue;
        }
        int value = HexValue(text[i]);
        if (value < 0)
            return false;
        if (digits % 2 == 0)
            bytes[digits / 2] = uint8_t(value << 4);
        else
            bytes[digits / 2] |= uint8_t(value);
        ++digits;
    }
    pGuid->Data1 = DWORD(bytes[0]) << 24 | DWORD(bytes[1]) << 16 | DWORD(bytes[2]) << 8 | bytes[3];
    pGuid->Data2 = WORD(bytes[4] << 8 | bytes[5]);
    pGuid->Data3 = WORD(bytes[6] << 8 | bytes[7]);
    std::memcpy(pGuid->Data4, bytes + 8, 8);
    return true;
}

bool SameName(const char* pszA, const char* pszB) {
    for (; *pszA != 0 && *pszB != 0; ++pszA, ++pszB)
        if (NameByte(*pszA) != NameByte(*pszB))
            return false;
    return *pszA == *pszB;
}

std::size_t FormatPadIdentityText(const PadIdentityList& list, uint32_t fingerprint, char* buffer) {
    std::size_t length = 0;
    // A full list fits; the bound only keeps a wrong list inside the buffer.
    auto append = [&](const char* pszText, bool bName) {
        for (; *pszText != 0 && length + 1 < PAD_TEXT_MAX_SIZE; ++pszText)
            buffer[length++] = bName ? NameByte(*pszText) : *pszText;
    };
    char szFingerprint[GUID_TEXT_SIZE];
    *PutHex(szFingerprint, fingerprint, 8) = 0;
    append(PAD_TEXT_HEADER, false);
    append("\n", false);
    append(FINGERPRINT_KEY, false);
    append(szFingerprint, false);
    append("\n# The pads that config.sav's PAD1, PAD2, ... stand for, written with it.\n"
           "# Deleting this file makes the pads go by the order in which they are found.\n",
           false);
    for (uint32_t i = 0; i < list.count && i < MAX_TRACKED_PADS; ++i) {
        const PadIdentityEntry& entry = list.entry[i];
        char szNumber[12];
        char szInstance[GUID_TEXT_SIZE];
        char szProduct[GUID_TEXT_SIZE];
        *PutDecimal(szNumber, unsigned(entry.index + 1)) = 0;
        FormatGuid(entry.identity.instanceGuid, szInstance);
        FormatGuid(entry.identity.productGuid, szProduct);
        const char* const parts[] = {PAD_KEY, szNumber,         entry.bXInput ? XINPUT_TOKEN : "",
                                     "\n  ",  INSTANCE_KEY,     szInstance,
                                     "\n  ",  PRODUCT_KEY,      szProduct,
                                     "\n  ",  PRODUCT_NAME_KEY, " "};
        for (const char* pszPart : parts)
            append(pszPart, false);
        append(entry.identity.szProductName, true);
        append("\n  ", false);
        append(INSTANCE_NAME_KEY, false);
        append(" ", false);
        append(entry.identity.szInstanceName, true);
        append("\n", false);
    }
    buffer[length] = 0;
    return length;
}

bool ParsePadIdentityText(const uint8_t* data, std::size_t size, PadIdentityList* pList,
                          uint32_t* pFingerprint, PadTextProblem* pProblem) {
    if (size > PAD_TEXT_MAX_SIZE) {
        *pProblem = PadTextProblem{PAD_TEXT_TOO_LARGE, 0};
        return false;
    }
    LineReader reader(data, size);
    Line line;
    if (!reader.Next(&line, false) || line.length != sizeof PAD_TEXT_HEADER - 1 ||
        std::memcmp(line.text, PAD_TEXT_HEADER, line.length) != 0) {
        *pProblem = PadTextProblem{PAD_TEXT_NO_HEADER, 1};
        return false;
    }

    std::size_t length;
    const char* text = nullptr;
    uint32_t fingerprint = 0;
    bool bLine = reader.Next(&line, true);
    if (bLine)
        text = After(line, FINGERPRINT_KEY, &length);
    if (text == nullptr || !ParseFingerprint(text, length, &fingerprint)) {
        *pProblem =
            PadTextProblem{PAD_TEXT_NO_FINGERPRINT, bLine ? line.number : reader.LastNumber() + 1};
        return false;
    }

    // Parsed into a list of its own, so that a failure leaves *pList as it was.
    PadIdentityList list;
    list.count = 0;
    EntryParser parser(reader);
    int previous = 0;
    while (reader.Next(&line, true)) {
        text = After(line, PAD_KEY, &length);
        int number = 0;
        if (text == nullptr) {
            parser.Fail(PAD_TEXT_BAD_LINE, line.number);
            break;
        }
        const std::size_t tokenLength = sizeof XINPUT_TOKEN - 1;
        bool bXInput = length > tokenLength &&
                       std::memcmp(text + length - tokenLength, XINPUT_TOKEN, tokenLength) == 0;
        if (bXInput)
            length -= tokenLength;
        if (!ParsePadNumber(text, length, &number) || number <= previous) {
            parser.Fail(PAD_TEXT_BAD_NUMBER, line.number);
            break;
        }
        if (list.count == MAX_TRACKED_PADS) {
            parser.Fail(PAD_TEXT_TOO_MANY_PADS, line.number);
            break;
        }
        previous = number;
        PadIdentityEntry& entry = list.entry[list.count];
        entry.index = int16_t(number - 1);
        entry.bXInput = bXInput;
        if (parser.Guid(INSTANCE_KEY, &entry.identity.instanceGuid) != PAD_TEXT_PARSED ||
            parser.Guid(PRODUCT_KEY, &entry.identity.productGuid) != PAD_TEXT_PARSED ||
            parser.Name(PRODUCT_NAME_KEY, entry.identity.szProductName) != PAD_TEXT_PARSED ||
            parser.Name(INSTANCE_NAME_KEY, entry.identity.szInstanceName) != PAD_TEXT_PARSED)
            break;
        ++list.count;
    }
    if (parser.problem.error != PAD_TEXT_PARSED) {
        *pProblem = parser.problem;
        return false;
    }
    *pList = list;
    *pFingerprint = fingerprint;
    return true;
}
