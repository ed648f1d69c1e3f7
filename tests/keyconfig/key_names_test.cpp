// The key-name table, byte for byte, and GetKeyName's untouched buffer for other codes.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "keyconfig/assign_label.h"
#include "keyconfig/model/key_names.h"
#include "platform/common/platform_reset.h"

namespace {

struct NamedCode {
    int code;
    const char* name; // bytes as shown; non-ASCII names as Shift-JIS bytes
};

// Every name by its code. Among them: the yen key (125) is the single byte 5C, which code
// page 932 shows as a yen sign; WebFavorites (230) is the longest name, 12 characters.
// clang-format off
const NamedCode NAMED_CODES[] = {
    {-1000, "UNDEF"},
    {1, "Esc"}, {2, "1"}, {3, "2"}, {4, "3"},
    {5, "4"}, {6, "5"}, {7, "6"}, {8, "7"},
    {9, "8"}, {10, "9"}, {11, "0"}, {12, "-"},
    {13, "EQUALS"}, {14, "BackSpace"}, {15, "Tab"}, {16, "Q"},
    {17, "W"}, {18, "E"}, {19, "R"}, {20, "T"},
    {21, "Y"}, {22, "U"}, {23, "I"}, {24, "O"},
    {25, "P"}, {26, "["}, {27, "]"}, {28, "Enter"},
    {29, "L-Ctrl"}, {30, "A"}, {31, "S"}, {32, "D"},
    {33, "F"}, {34, "G"}, {35, "H"}, {36, "J"},
    {37, "K"}, {38, "L"}, {39, ";"}, {40, ":"},
    {41, "GRAVE"}, {42, "L-Shift"}, {43, "_"}, {44, "Z"},
    {45, "X"}, {46, "C"}, {47, "V"}, {48, "B"},
    {49, "N"}, {50, "M"}, {51, ","}, {52, "."},
    {53, "/"}, {54, "R-Shift"}, {55, "Num *"}, {56, "L-Alt"},
    {57, "Space"}, {58, "Caps"}, {59, "F1"}, {60, "F2"},
    {61, "F3"}, {62, "F4"}, {63, "F5"}, {64, "F6"},
    {65, "F7"}, {66, "F8"}, {67, "F9"}, {68, "F10"},
    {69, "NumLock"}, {70, "ScrollLock"}, {71, "Num 7"}, {72, "Num 8"},
    {73, "Num 9"}, {74, "Num -"}, {75, "Num 4"}, {76, "Num 5"},
    {77, "Num 6"}, {78, "Num +"}, {79, "Num 1"}, {80, "Num 2"},
    {81, "Num 3"}, {82, "Num 0"}, {83, "Num ."}, {86, "OEM_102"},
    {87, "F11"}, {88, "F12"}, {100, "F13"}, {101, "F14"},
    {102, "F15"}, {112, "\x82\xA9\x82\xC8"}, {115, "ABNT_C1"}, {121, "\x95\xCF\x8A\xB7"},
    {123, "\x96\xB3\x95\xCF\x8A\xB7"}, {125, "\x5C"}, {126, "ABNT_C2"}, {141, "Num ="},
    {144, "^"}, {145, "@"}, {146, ":"}, {147, "_"},
    {148, "\x94\xBC\x8A\x70\x2F\x91\x53\x8A\x70"}, {149, "Stop"}, {150, "AX"}, {151, "UNLABELED"},
    {153, "NextTrack"}, {156, "Num Enter"}, {157, "R-Ctrl"}, {160, "Mute"},
    {161, "Calculator"}, {162, "Play/Pause"}, {164, "MediaStop"}, {174, "Volume -"},
    {176, "Volume +"}, {178, "WebHome"}, {179, "Num ,"}, {181, "Num /"},
    {183, "SysRq"}, {184, "R-Alt"}, {197, "Pause"}, {199, "Home"},
    {200, "\x81\xAA"}, {201, "PageUp"}, {203, "\x81\xA9"}, {205, "\x81\xA8"},
    {207, "End"}, {208, "\x81\xAB"}, {209, "PageDown"}, {210, "Insert"},
    {211, "Delete"}, {219, "L-Win"}, {220, "R-Win"}, {221, "App"},
    {222, "Power"}, {223, "Sleep"}, {227, "Wake"}, {229, "WebSearch"},
    {230, "WebFavorites"}, {231, "WebRefresh"}, {232, "WebStop"}, {233, "WebForward"},
    {234, "WebBack"}, {235, "MyComputer"}, {236, "Mail"}, {237, "MediaSelect"},
};
// clang-format on

// Callers give at least 13 bytes: the longest name, 12 characters, and its zero.
constexpr std::size_t kNameBuffer = 13;

class KeyNames : public ::testing::Test {
protected:
    void SetUp() override { standin::driver::ResetPlatform(); }

    // The buffer after GetKeyName, starting from a recognisable fill.
    static std::string NameOf(int32_t code) {
        char buffer[kNameBuffer + 3];
        std::memset(buffer, '#', sizeof(buffer));
        buffer[sizeof(buffer) - 1] = '\0';
        GetKeyName(code, buffer);
        return std::string(buffer, sizeof(buffer));
    }

    static std::string Untouched() { return std::string(kNameBuffer + 2, '#') + '\0'; }
};

TEST_F(KeyNames, EveryNamedCodeGivesItsNameAndZero) {
    ASSERT_EQ(std::size(NAMED_CODES), 145u);
    for (const NamedCode& entry : NAMED_CODES) {
        std::string written = NameOf(entry.code);
        std::size_t length = std::strlen(entry.name);
        ASSERT_LT(length, kNameBuffer) << entry.code;
        EXPECT_EQ(written.substr(0, length + 1), std::string(entry.name, length + 1))
            << "code " << entry.code;
        // Nothing past the terminator is written.
        EXPECT_EQ(written.substr(length + 1), Untouched().substr(length + 1)) << entry.code;
    }
}

TEST_F(KeyNames, EveryOtherCodeLeavesTheBufferUntouched) {
    std::set<int> named;
    for (const NamedCode& entry : NAMED_CODES)
        named.insert(entry.code);
    int unnamedScanCodes = 0;
    for (int32_t code = -40000; code <= 40000; ++code) {
        if (named.count(code))
            continue;
        if (code >= 0 && code <= 255)
            ++unnamedScanCodes;
        ASSERT_EQ(NameOf(code), Untouched()) << "code " << code;
    }
    EXPECT_EQ(unnamedScanCodes, 112);
    for (int32_t code : {INT32_MIN, INT32_MIN + 1000, -1000 - 65536, 200 + 65536, INT32_MAX})
        EXPECT_EQ(NameOf(code), Untouched()) << "code " << code;
}

} // namespace
