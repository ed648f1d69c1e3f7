// The key-name table, byte for byte, and GetKeyName's untouched buffer for other codes.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <string>

#include "tests/common/bytes.h"
#include "keyconfig/assign_label.h"
#include "keyconfig/model/key_names.h"
#include "platform/common/platform_reset.h"

namespace {

struct NamedCode {
    int code;
    const char* hexName; // the name's bytes in hex, "45 73 63" for "Esc"
};

// Every name by its code, as the bytes GetKeyName writes, non-ASCII names in Shift-JIS. The
// yen key (125) is the single byte 5C, which code page 932 shows as a yen sign; WebFavorites
// (230) is the longest name, 12 characters.
// clang-format off
const NamedCode NAMED_CODES[] = {
    {-1000, "55 4E 44 45 46"}, {1, "45 73 63"}, {2, "31"}, {3, "32"}, {4, "33"}, {5, "34"},
    {6, "35"}, {7, "36"}, {8, "37"}, {9, "38"}, {10, "39"}, {11, "30"}, {12, "2D"},
    {13, "45 51 55 41 4C 53"}, {14, "42 61 63 6B 53 70 61 63 65"}, {15, "54 61 62"}, {16, "51"},
    {17, "57"}, {18, "45"}, {19, "52"}, {20, "54"}, {21, "59"}, {22, "55"}, {23, "49"}, {24, "4F"},
    {25, "50"}, {26, "5B"}, {27, "5D"}, {28, "45 6E 74 65 72"}, {29, "4C 2D 43 74 72 6C"},
    {30, "41"}, {31, "53"}, {32, "44"}, {33, "46"}, {34, "47"}, {35, "48"}, {36, "4A"}, {37, "4B"},
    {38, "4C"}, {39, "3B"}, {40, "3A"}, {41, "47 52 41 56 45"}, {42, "4C 2D 53 68 69 66 74"},
    {43, "5F"}, {44, "5A"}, {45, "58"}, {46, "43"}, {47, "56"}, {48, "42"}, {49, "4E"}, {50, "4D"},
    {51, "2C"}, {52, "2E"}, {53, "2F"}, {54, "52 2D 53 68 69 66 74"}, {55, "4E 75 6D 20 2A"},
    {56, "4C 2D 41 6C 74"}, {57, "53 70 61 63 65"}, {58, "43 61 70 73"}, {59, "46 31"},
    {60, "46 32"}, {61, "46 33"}, {62, "46 34"}, {63, "46 35"}, {64, "46 36"}, {65, "46 37"},
    {66, "46 38"}, {67, "46 39"}, {68, "46 31 30"}, {69, "4E 75 6D 4C 6F 63 6B"},
    {70, "53 63 72 6F 6C 6C 4C 6F 63 6B"}, {71, "4E 75 6D 20 37"}, {72, "4E 75 6D 20 38"},
    {73, "4E 75 6D 20 39"}, {74, "4E 75 6D 20 2D"}, {75, "4E 75 6D 20 34"}, {76, "4E 75 6D 20 35"},
    {77, "4E 75 6D 20 36"}, {78, "4E 75 6D 20 2B"}, {79, "4E 75 6D 20 31"}, {80, "4E 75 6D 20 32"},
    {81, "4E 75 6D 20 33"}, {82, "4E 75 6D 20 30"}, {83, "4E 75 6D 20 2E"},
    {86, "4F 45 4D 5F 31 30 32"}, {87, "46 31 31"}, {88, "46 31 32"}, {100, "46 31 33"},
    {101, "46 31 34"}, {102, "46 31 35"}, {112, "82 A9 82 C8"}, {115, "41 42 4E 54 5F 43 31"},
    {121, "95 CF 8A B7"}, {123, "96 B3 95 CF 8A B7"}, {125, "5C"}, {126, "41 42 4E 54 5F 43 32"},
    {141, "4E 75 6D 20 3D"}, {144, "5E"}, {145, "40"}, {146, "3A"}, {147, "5F"},
    {148, "94 BC 8A 70 2F 91 53 8A 70"}, {149, "53 74 6F 70"}, {150, "41 58"},
    {151, "55 4E 4C 41 42 45 4C 45 44"}, {153, "4E 65 78 74 54 72 61 63 6B"},
    {156, "4E 75 6D 20 45 6E 74 65 72"}, {157, "52 2D 43 74 72 6C"}, {160, "4D 75 74 65"},
    {161, "43 61 6C 63 75 6C 61 74 6F 72"}, {162, "50 6C 61 79 2F 50 61 75 73 65"},
    {164, "4D 65 64 69 61 53 74 6F 70"}, {174, "56 6F 6C 75 6D 65 20 2D"},
    {176, "56 6F 6C 75 6D 65 20 2B"}, {178, "57 65 62 48 6F 6D 65"}, {179, "4E 75 6D 20 2C"},
    {181, "4E 75 6D 20 2F"}, {183, "53 79 73 52 71"}, {184, "52 2D 41 6C 74"},
    {197, "50 61 75 73 65"}, {199, "48 6F 6D 65"}, {200, "81 AA"}, {201, "50 61 67 65 55 70"},
    {203, "81 A9"}, {205, "81 A8"}, {207, "45 6E 64"}, {208, "81 AB"},
    {209, "50 61 67 65 44 6F 77 6E"}, {210, "49 6E 73 65 72 74"}, {211, "44 65 6C 65 74 65"},
    {219, "4C 2D 57 69 6E"}, {220, "52 2D 57 69 6E"}, {221, "41 70 70"}, {222, "50 6F 77 65 72"},
    {223, "53 6C 65 65 70"}, {227, "57 61 6B 65"}, {229, "57 65 62 53 65 61 72 63 68"},
    {230, "57 65 62 46 61 76 6F 72 69 74 65 73"}, {231, "57 65 62 52 65 66 72 65 73 68"},
    {232, "57 65 62 53 74 6F 70"}, {233, "57 65 62 46 6F 72 77 61 72 64"},
    {234, "57 65 62 42 61 63 6B"}, {235, "4D 79 43 6F 6D 70 75 74 65 72"}, {236, "4D 61 69 6C"},
    {237, "4D 65 64 69 61 53 65 6C 65 63 74"},
};
// clang-format on

// "45 73 63" as the three bytes it spells.
std::string FromHex(const char* hex) {
    std::string bytes;
    std::istringstream pairs(hex);
    std::string pair;
    while (pairs >> pair) {
        EXPECT_TRUE(pair.size() == 2 && std::isxdigit(uint8_t(pair[0])) &&
                    std::isxdigit(uint8_t(pair[1])))
            << "not hex bytes: " << hex;
        bytes += char(std::strtoul(pair.c_str(), nullptr, 16));
    }
    return bytes;
}

// Callers give at least 13 bytes: the longest name, 12 characters, and its zero.
constexpr std::size_t kNameBuffer = 13;

class KeyNames : public ::testing::Test {
protected:
    void SetUp() override { platform::driver::ResetPlatform(); }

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
        std::string name = FromHex(entry.hexName);
        std::size_t length = name.size();
        ASSERT_LT(length, kNameBuffer) << entry.code;
        EXPECT_EQ(AsciiBytes(written.substr(0, length + 1)), AsciiBytes(name + '\0'))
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
