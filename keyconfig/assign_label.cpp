// Labels of assignments, built in place without allocating.
#include "keyconfig/assign_label.h"

#include <cstring>

#include "app/texts/component_texts.h"
#include "input/xinput_pads.h"
#include "keyconfig/model/key_names.h"
#include "keyconfig/model/layout_key_names.h"

namespace {

// Appends text at pszEnd and returns the new end (kept zero-terminated).
char* AppendText(char* pszEnd, const char* pszText) {
    std::size_t length = std::strlen(pszText);
    std::memcpy(pszEnd, pszText, length + 1);
    return pszEnd + length;
}

// Appends a number as "%d" writes it.
char* AppendDecimal(char* pszEnd, int value) {
    char digits[12];
    int count = 0;
    // Work on the negative side so that the most negative value needs no special case.
    int rest = value < 0 ? value : -value;
    do {
        digits[count++] = static_cast<char>('0' - rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (value < 0)
        *pszEnd++ = '-';
    while (count > 0)
        *pszEnd++ = digits[--count];
    *pszEnd = '\0';
    return pszEnd;
}

const char* PadDirectionText(int code) {
    switch (code) {
    case PAD_DIR_UP:
        return "↑";
    case PAD_DIR_DOWN:
        return "↓";
    case PAD_DIR_LEFT:
        return "←";
    case PAD_DIR_RIGHT:
        return "→";
    default:
        return nullptr;
    }
}

// The layout's character as Shift-JIS, when code page 932 has it (é, ü, ß it has not).
bool GetLayoutKeyName(int32_t code, char* pszName) {
    WCHAR character[2] = {};
    if (!GetLayoutKeyCharacter(code, &character[0]))
        return false;
    char bytes[KEY_NAME_SIZE] = {};
    BOOL bDefaultUsed = FALSE;
    int size = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, character, 2, bytes, KEY_NAME_SIZE,
                                   nullptr, &bDefaultUsed);
    if (size <= 0 || bDefaultUsed)
        return false;
    std::memcpy(pszName, bytes, std::size_t(size));
    return true;
}

void BuildLabel(const KeyAssign& assign, char* pszLabel, bool bLayoutNames) {
    if (pszLabel == nullptr)
        return;
    pszLabel[0] = '\0';
    if (assign.device == KEYASSIGN_UNDEF) {
        AppendText(pszLabel, "UNDEF");
        return;
    }
    if (assign.device == KEYASSIGN_KEYBOARD) {
        // A code without a name leaves the empty text.
        if (!bLayoutNames || !GetLayoutKeyName(assign.code, pszLabel))
            GetKeyName(assign.code, pszLabel);
        return;
    }
    char* pszEnd = AppendText(pszLabel, "PAD");
    pszEnd = AppendDecimal(pszEnd, assign.device + 1);
    pszEnd = AppendText(pszEnd, ":");
    if (const char* pszArrow = PadDirectionText(assign.code)) {
        AppendText(pszEnd, pszArrow);
        return;
    }
    // An XInput pad's buttons by what is printed on them.
    if (assign.device >= 0 && assign.device < 32 && (XInputPadMask() >> assign.device & 1) &&
        assign.code >= 0 && assign.code <= COMPONENT_TEXT_XINPUT_RT - COMPONENT_TEXT_XINPUT_A) {
        AppendText(pszEnd, ComponentText(ComponentTextId(COMPONENT_TEXT_XINPUT_A + assign.code)));
        return;
    }
    pszEnd = AppendText(pszEnd, "Btn[");
    pszEnd = AppendDecimal(pszEnd, assign.code + 1);
    AppendText(pszEnd, "]");
}

} // namespace

void BuildAssignLabel(const KeyAssign& assign, char* pszLabel) {
    BuildLabel(assign, pszLabel, KeyNamesFollowLayout());
}

void BuildTableAssignLabel(const KeyAssign& assign, char* pszLabel) {
    BuildLabel(assign, pszLabel, false);
}
