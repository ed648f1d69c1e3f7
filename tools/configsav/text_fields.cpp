// Trimming, numbers and quoting for the text form.
#include "tools/configsav/text_fields.h"

std::string TrimBlanks(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool ParseNumber(const std::string& text, long* pValue) {
    std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    std::size_t digits = text.size() - i;
    if (digits == 0 || digits > 6)
        return false;
    long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    *pValue = text[0] == '-' ? -value : value;
    return true;
}

std::string Quoted(const std::string& text) {
    static const char HEX[] = "0123456789ABCDEF";
    std::string quoted = "\"";
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) {
            quoted += "\\x";
            quoted += HEX[c >> 4];
            quoted += HEX[c & 15];
        } else {
            quoted += char(c);
        }
    }
    return quoted + "\"";
}
