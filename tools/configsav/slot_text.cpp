// Labels from the component's label builder and key names, read back by trying the values
// that could have given them.
#include "tools/configsav/slot_text.h"

#include <array>

#include "keyconfig/assign_label.h"
#include "keyconfig/model/key_names.h"
#include "app/texts/component_texts.h"
#include "tools/configsav/text_encoding.h"
#include "tools/configsav/text_fields.h"

namespace {

bool SameAssign(KeyAssign a, KeyAssign b) {
    return a.device == b.device && a.code == b.code;
}

// Key names by scan code in UTF-8; empty for a code without a name.
const std::array<std::string, 256>& Utf8KeyNames() {
    static const std::array<std::string, 256> names = [] {
        std::array<std::string, 256> built;
        for (int code = 0; code < 256; ++code) {
            char name[KEY_NAME_SIZE] = "";
            GetKeyName(code, name);
            built[code] = ShiftJisToUtf8(name);
        }
        return built;
    }();
    return names;
}

// The four keys whose names are words of a language: print writes the dialog's Japanese
// names, and write also takes the English dialog's words ("Kana"), as a player copies them.
struct LanguageKey {
    int16_t code;
    ComponentTextId nameId;
};
const LanguageKey LANGUAGE_KEYS[] = {{DIK_KANA, COMPONENT_TEXT_KEY_KANA},
                                     {DIK_CONVERT, COMPONENT_TEXT_KEY_CONVERT},
                                     {DIK_NOCONVERT, COMPONENT_TEXT_KEY_NOCONVERT},
                                     {DIK_KANJI, COMPONENT_TEXT_KEY_KANJI}};

// The keyboard value of an English key word, or false.
bool EnglishKeyWord(const std::string& label, KeyAssign* pAssign) {
    for (const LanguageKey& key : LANGUAGE_KEYS)
        if (label == ENGLISH_TEXTS[key.nameId]) { // ASCII: the same bytes in UTF-8
            *pAssign = KeyAssign{KEYASSIGN_KEYBOARD, key.code};
            return true;
        }
    return false;
}

bool FitsInt16(long value) {
    return value >= -32768 && value <= 32767;
}

// The pad number of "PAD<n>:..." as a device, and the text after the colon.
bool SplitPadLabel(const std::string& label, int16_t* pDevice, std::string* pInput) {
    std::size_t colon = label.find(':');
    long number = 0;
    if (label.compare(0, 3, "PAD") != 0 || colon == std::string::npos ||
        !ParseNumber(label.substr(3, colon - 3), &number) || !FitsInt16(number - 1))
        return false;
    *pDevice = int16_t(number - 1);
    *pInput = label.substr(colon + 1);
    return true;
}

// "PAD<n>:LT" and the other names of an XInput pad's buttons 0..11, whatever config.pad says
// of pad n: no other label has them.
bool XInputValueOfLabel(const std::string& label, KeyAssign* pAssign) {
    int16_t device = 0;
    std::string input;
    if (!SplitPadLabel(label, &device, &input) || device < 0)
        return false;
    for (int code = 0; code <= COMPONENT_TEXT_XINPUT_RT - COMPONENT_TEXT_XINPUT_A; ++code)
        if (input ==
            ShiftJisToUtf8(ComponentText(ComponentTextId(COMPONENT_TEXT_XINPUT_A + code)))) {
            *pAssign = KeyAssign{device, int16_t(code)};
            return true;
        }
    return false;
}

// "PAD<n>:" and then a direction or "Btn[<m>]"; the result is checked by building its label.
bool PadValueOfLabel(const std::string& label, KeyAssign* pAssign) {
    KeyAssign candidate{0, 0};
    std::string input;
    if (!SplitPadLabel(label, &candidate.device, &input))
        return false;
    long button = 0;
    if (input.compare(0, 4, "Btn[") == 0 && input.size() > 5 && input.back() == ']' &&
        ParseNumber(input.substr(4, input.size() - 5), &button) && FitsInt16(button - 1)) {
        candidate.code = int16_t(button - 1);
    } else {
        for (int16_t direction : {PAD_DIR_UP, PAD_DIR_DOWN, PAD_DIR_LEFT, PAD_DIR_RIGHT}) {
            candidate.code = direction;
            if (Utf8Label(candidate) == label)
                break;
        }
    }
    if (Utf8Label(candidate) != label)
        return false;
    *pAssign = candidate;
    return true;
}

std::string PairText(KeyAssign assign) {
    return "(" + std::to_string(assign.device) + " " + std::to_string(assign.code) + ")";
}

// "(device code)": two numbers that fit the fields.
bool ParsePair(const std::string& text, KeyAssign* pAssign) {
    std::string inner = TrimBlanks(text.substr(1, text.size() - 2));
    std::size_t blank = inner.find_first_of(" \t");
    long device = 0;
    long code = 0;
    if (blank == std::string::npos || !ParseNumber(inner.substr(0, blank), &device) ||
        !ParseNumber(TrimBlanks(inner.substr(blank)), &code) || !FitsInt16(device) ||
        !FitsInt16(code))
        return false;
    *pAssign = KeyAssign{int16_t(device), int16_t(code)};
    return true;
}

} // namespace

std::string Utf8Label(KeyAssign assign) {
    char label[ASSIGN_LABEL_SIZE];
    BuildTableAssignLabel(assign, label);
    return ShiftJisToUtf8(label);
}

bool ValueOfLabel(const std::string& label, KeyAssign* pAssign) {
    if (label.empty())
        return false;
    if (label == Utf8Label(KeyAssign{KEYASSIGN_UNDEF, KEYASSIGN_UNDEF})) {
        *pAssign = KeyAssign{KEYASSIGN_UNDEF, KEYASSIGN_UNDEF};
        return true;
    }
    const std::array<std::string, 256>& names = Utf8KeyNames();
    for (int code = 0; code < 256; ++code)
        if (names[code] == label) {
            *pAssign = KeyAssign{KEYASSIGN_KEYBOARD, int16_t(code)};
            return true;
        }
    return EnglishKeyWord(label, pAssign) || XInputValueOfLabel(label, pAssign) ||
           PadValueOfLabel(label, pAssign);
}

std::string FormatSlotText(KeyAssign assign) {
    std::string label = Utf8Label(assign);
    KeyAssign named{};
    if (ValueOfLabel(label, &named) && SameAssign(named, assign))
        return label;
    return label.empty() ? PairText(assign) : label + "  " + PairText(assign);
}

bool ParseSlotText(const std::string& text, KeyAssign* pAssign, std::string* pError) {
    std::string label = TrimBlanks(text);
    if (!label.empty() && label.back() == ')') {
        std::size_t open = label.rfind('(');
        KeyAssign stored{};
        if (open == std::string::npos || !ParsePair(label.substr(open), &stored)) {
            *pError = "malformed \"(device code)\" in " + Quoted(label);
            return false;
        }
        label = TrimBlanks(label.substr(0, open));
        KeyAssign worded{};
        if (!label.empty() && label != Utf8Label(stored) &&
            !(EnglishKeyWord(label, &worded) && SameAssign(worded, stored)) &&
            !(XInputValueOfLabel(label, &worded) && SameAssign(worded, stored))) {
            *pError = "the label " + Quoted(label) + " is not the one of " + PairText(stored) +
                      ", " + Quoted(Utf8Label(stored));
            return false;
        }
        *pAssign = stored;
        return true;
    }
    if (label.empty()) {
        *pError = "no label";
        return false;
    }
    if (!ValueOfLabel(label, pAssign)) {
        *pError = "unknown key name " + Quoted(label);
        return false;
    }
    return true;
}
