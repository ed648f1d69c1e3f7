// Key names by DirectInput keyboard scan code.
#include "keyconfig/model/key_names.h"

#include <cstring>

#include "keyconfig/key_assign.h"
#include "app/texts/component_texts.h"

namespace {

// A name that is a word of a language comes from the text tables (pszName null).
struct KeyName {
    int code;
    const char* pszName;
    ComponentTextId wordId = COMPONENT_TEXT_COUNT;
};

// Codes not listed have no name. 40 and 146 share ":", 43 and 147 share "_"; 125 is the
// single byte 5C, which Japanese fonts draw as a yen sign.
constexpr KeyName KEY_NAMES[] = {
    {1, "Esc"},
    {2, "1"},
    {3, "2"},
    {4, "3"},
    {5, "4"},
    {6, "5"},
    {7, "6"},
    {8, "7"},
    {9, "8"},
    {10, "9"},
    {11, "0"},
    {12, "-"},
    {13, "EQUALS"},
    {14, "BackSpace"},
    {15, "Tab"},
    {16, "Q"},
    {17, "W"},
    {18, "E"},
    {19, "R"},
    {20, "T"},
    {21, "Y"},
    {22, "U"},
    {23, "I"},
    {24, "O"},
    {25, "P"},
    {26, "["},
    {27, "]"},
    {28, "Enter"},
    {29, "L-Ctrl"},
    {30, "A"},
    {31, "S"},
    {32, "D"},
    {33, "F"},
    {34, "G"},
    {35, "H"},
    {36, "J"},
    {37, "K"},
    {38, "L"},
    {39, ";"},
    {40, ":"},
    {41, "GRAVE"},
    {42, "L-Shift"},
    {43, "_"},
    {44, "Z"},
    {45, "X"},
    {46, "C"},
    {47, "V"},
    {48, "B"},
    {49, "N"},
    {50, "M"},
    {51, ","},
    {52, "."},
    {53, "/"},
    {54, "R-Shift"},
    {55, "Num *"},
    {56, "L-Alt"},
    {57, "Space"},
    {58, "Caps"},
    {59, "F1"},
    {60, "F2"},
    {61, "F3"},
    {62, "F4"},
    {63, "F5"},
    {64, "F6"},
    {65, "F7"},
    {66, "F8"},
    {67, "F9"},
    {68, "F10"},
    {69, "NumLock"},
    {70, "ScrollLock"},
    {71, "Num 7"},
    {72, "Num 8"},
    {73, "Num 9"},
    {74, "Num -"},
    {75, "Num 4"},
    {76, "Num 5"},
    {77, "Num 6"},
    {78, "Num +"},
    {79, "Num 1"},
    {80, "Num 2"},
    {81, "Num 3"},
    {82, "Num 0"},
    {83, "Num ."},
    {86, "OEM_102"},
    {87, "F11"},
    {88, "F12"},
    {100, "F13"},
    {101, "F14"},
    {102, "F15"},
    {112, nullptr, COMPONENT_TEXT_KEY_KANA},
    {115, "ABNT_C1"},
    {121, nullptr, COMPONENT_TEXT_KEY_CONVERT},
    {123, nullptr, COMPONENT_TEXT_KEY_NOCONVERT},
    {125, "\\"},
    {126, "ABNT_C2"},
    {141, "Num ="},
    {144, "^"},
    {145, "@"},
    {146, ":"},
    {147, "_"},
    {148, nullptr, COMPONENT_TEXT_KEY_KANJI},
    {149, "Stop"},
    {150, "AX"},
    {151, "UNLABELED"},
    {153, "NextTrack"},
    {156, "Num Enter"},
    {157, "R-Ctrl"},
    {160, "Mute"},
    {161, "Calculator"},
    {162, "Play/Pause"},
    {164, "MediaStop"},
    {174, "Volume -"},
    {176, "Volume +"},
    {178, "WebHome"},
    {179, "Num ,"},
    {181, "Num /"},
    {183, "SysRq"},
    {184, "R-Alt"},
    {197, "Pause"},
    {199, "Home"},
    {200, "↑"},
    {201, "PageUp"},
    {203, "←"},
    {205, "→"},
    {207, "End"},
    {208, "↓"},
    {209, "PageDown"},
    {210, "Insert"},
    {211, "Delete"},
    {219, "L-Win"},
    {220, "R-Win"},
    {221, "App"},
    {222, "Power"},
    {223, "Sleep"},
    {227, "Wake"},
    {229, "WebSearch"},
    {230, "WebFavorites"},
    {231, "WebRefresh"},
    {232, "WebStop"},
    {233, "WebForward"},
    {234, "WebBack"},
    {235, "MyComputer"},
    {236, "Mail"},
    {237, "MediaSelect"},
};
constexpr int KEY_NAME_COUNT = sizeof(KEY_NAMES) / sizeof(KEY_NAMES[0]);
static_assert(KEY_NAME_COUNT == 144, "144 named scan codes");

struct KeyNameIndex {
    const KeyName* pByCode[256];
};

constexpr KeyNameIndex BuildIndex() {
    KeyNameIndex index{};
    for (int i = 0; i < KEY_NAME_COUNT; ++i)
        index.pByCode[KEY_NAMES[i].code] = &KEY_NAMES[i];
    return index;
}

constexpr KeyNameIndex KEY_NAME_INDEX = BuildIndex();

} // namespace

void GetKeyName(int32_t code, char* pszName) {
    const char* pszFound = nullptr;
    if (code == KEYASSIGN_UNDEF)
        pszFound = "UNDEF";
    else if (code >= 0 && code < 256 && KEY_NAME_INDEX.pByCode[code] != nullptr) {
        const KeyName& name = *KEY_NAME_INDEX.pByCode[code];
        pszFound = name.pszName != nullptr ? name.pszName : ComponentText(name.wordId);
    }
    if (pszFound != nullptr)
        std::memcpy(pszName, pszFound, std::strlen(pszFound) + 1);
}
