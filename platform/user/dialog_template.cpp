#include "platform/user/dialog_template.h"

#include <cctype>

#include "platform/common/little_endian.h"
#include "platform/common/text_codec.h"

namespace platform {
namespace {

class CTemplateReader {
public:
    CTemplateReader(const unsigned char* pData, std::size_t size) : pData(pData), size(size) {}

    bool Word(WORD& value) {
        if (size - pos < 2 || pos > size)
            return false;
        value = ReadLittleWord(pData + pos);
        pos += 2;
        return true;
    }
    bool Dword(DWORD& value) {
        WORD low = 0, high = 0;
        if (!Word(low) || !Word(high))
            return false;
        value = DWORD(low) | (DWORD(high) << 16);
        return true;
    }
    bool Short(short& value) {
        WORD word = 0;
        if (!Word(word))
            return false;
        value = short(word);
        return true;
    }
    // A zero-terminated UTF-16 string.
    bool String(std::u16string& text) {
        for (;;) {
            WORD c = 0;
            if (!Word(c))
                return false;
            if (c == 0)
                return true;
            text += char16_t(c);
        }
    }
    // A field that is empty (0x0000), an ordinal (0xFFFF, n) or a string.
    bool Field(bool& isOrdinal, WORD& ordinal, std::u16string& text) {
        std::size_t start = pos;
        WORD first = 0;
        if (!Word(first))
            return false;
        isOrdinal = first == 0xFFFF;
        if (isOrdinal)
            return Word(ordinal);
        pos = start;
        return String(text);
    }
    void AlignDword() { pos = (pos + 3) & ~std::size_t(3); }
    bool Skip(std::size_t count) {
        if (size - pos < count || pos > size)
            return false;
        pos += count;
        return true;
    }

private:
    const unsigned char* pData;
    std::size_t size;
    std::size_t pos = 0;
};

std::string Cp932(const std::u16string& text) {
    return Utf16ToCp932(text.data(), text.size());
}

bool KindOfClass(bool isOrdinal, WORD ordinal, const std::u16string& name, WindowKind& kind) {
    if (isOrdinal) {
        switch (ordinal) {
        case 0x80:
            kind = WindowKind::Button;
            return true;
        case 0x81:
            kind = WindowKind::Edit;
            return true;
        case 0x82:
            kind = WindowKind::Static;
            return true;
        case 0x85:
            kind = WindowKind::ComboBox;
            return true;
        }
        return false;
    }
    std::string upper;
    for (char16_t c : name)
        upper += c < 0x80 ? char(std::toupper(int(c))) : '?';
    static const struct {
        const char* name;
        WindowKind kind;
    } kClasses[] = {{"BUTTON", WindowKind::Button},
                    {"EDIT", WindowKind::Edit},
                    {"STATIC", WindowKind::Static},
                    {"COMBOBOX", WindowKind::ComboBox},
                    {"SYSTABCONTROL32", WindowKind::TabControl}};
    for (const auto& known : kClasses)
        if (upper == known.name) {
            kind = known.kind;
            return true;
        }
    return false;
}

} // namespace

bool ParseDialogTemplate(const unsigned char* data, std::size_t size, DialogTemplate& result,
                         std::string& error) {
    CTemplateReader reader(data, size);
    result = DialogTemplate{};
    WORD count = 0;
    if (size >= 4 && data[0] == 1 && data[1] == 0 && data[2] == 0xFF && data[3] == 0xFF) {
        error = "extended dialog templates (DLGTEMPLATEEX) are not supported";
        return false;
    }
    bool ok = reader.Dword(result.style) && reader.Dword(result.exStyle) && reader.Word(count) &&
              reader.Short(result.x) && reader.Short(result.y) && reader.Short(result.cx) &&
              reader.Short(result.cy);
    bool isOrdinal = false;
    WORD ordinal = 0;
    std::u16string text;
    if (!ok || !reader.Field(isOrdinal, ordinal, text)) {
        error = "the template is truncated";
        return false;
    }
    if (isOrdinal || !text.empty()) {
        error = "dialog menus are not supported";
        return false;
    }
    if (!reader.Field(isOrdinal, ordinal, text)) {
        error = "the template is truncated";
        return false;
    }
    if (isOrdinal || !text.empty()) {
        error = "dialog window classes are not supported";
        return false;
    }
    std::u16string caption;
    if (!reader.String(caption)) {
        error = "the template is truncated";
        return false;
    }
    result.caption = caption;
    if (result.style & DS_SETFONT) {
        WORD points = 0;
        std::u16string face;
        if (!reader.Word(points) || !reader.String(face)) {
            error = "the template is truncated";
            return false;
        }
        result.pointSize = points;
        result.fontFace = Cp932(face);
    }
    for (WORD i = 0; i < count; ++i) {
        reader.AlignDword();
        DialogItemTemplate item{};
        WORD id = 0;
        if (!reader.Dword(item.style) || !reader.Dword(item.exStyle) || !reader.Short(item.x) ||
            !reader.Short(item.y) || !reader.Short(item.cx) || !reader.Short(item.cy) ||
            !reader.Word(id)) {
            error = "the template is truncated";
            return false;
        }
        item.id = id;
        std::u16string className;
        if (!reader.Field(isOrdinal, ordinal, className)) {
            error = "the template is truncated";
            return false;
        }
        if (!KindOfClass(isOrdinal, ordinal, className, item.kind)) {
            error = "control " + std::to_string(i + 1) + ": its window class is not supported";
            return false;
        }
        DWORD buttonType = item.style & BS_TYPEMASK;
        if (item.kind == WindowKind::Button && buttonType != BS_PUSHBUTTON &&
            buttonType != BS_DEFPUSHBUTTON) {
            error = "control " + std::to_string(i + 1) + ": only push buttons are supported";
            return false;
        }
        if (item.kind == WindowKind::Edit && !(item.style & ES_READONLY)) {
            error =
                "control " + std::to_string(i + 1) + ": only read-only edit boxes are supported";
            return false;
        }
        std::u16string itemText;
        if (!reader.Field(isOrdinal, ordinal, itemText)) {
            error = "the template is truncated";
            return false;
        }
        if (isOrdinal) {
            error = "control " + std::to_string(i + 1) + ": resource texts are not supported";
            return false;
        }
        item.text = itemText;
        WORD extra = 0;
        if (!reader.Word(extra) || !reader.Skip(extra)) {
            error = "the template is truncated";
            return false;
        }
        result.items.push_back(item);
    }
    return true;
}

} // namespace platform
