#include "platform/user/window_text.h"

#include <cstring>

#include "platform/common/code_page_codec.h"

namespace platform {

std::u16string FromAnsi(const char* text) {
    return text ? DecodeCodePage(GetACP(), text, std::strlen(text)) : std::u16string();
}

void FromAnsiInto(const char* text, std::u16string& out) {
    out.clear();
    if (text != nullptr)
        DecodeCodePageInto(GetACP(), text, std::strlen(text), out);
}

std::string ToAnsi(const std::u16string& text) {
    return EncodeCodePage(GetACP(), text.data(), text.size());
}

std::u16string WideText(const WCHAR* text) {
    return text ? std::u16string(text) : std::u16string();
}

std::u16string FromShiftJis(const std::string& text) {
    return DecodeCodePage(932, text.data(), text.size());
}

std::string ToShiftJis(const std::u16string& text) {
    return EncodeCodePage(932, text.data(), text.size());
}

std::string ToUtf8(const std::u16string& text) {
    return EncodeCodePage(65001, text.data(), text.size());
}

LRESULT CopyWideText(const std::u16string& text, WCHAR* buffer, std::size_t size) {
    if (buffer == nullptr || size == 0)
        return 0;
    std::size_t count = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(buffer, text.data(), count * sizeof(WCHAR));
    buffer[count] = 0;
    return LRESULT(count);
}

} // namespace platform
