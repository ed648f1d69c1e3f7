// The default key map file.
#include <filesystem>

#include "tests/common/input_fixture.h"

namespace input_test {
namespace {

using KeyMapTest = InputTest;

const int16_t keyboardDefaults[KEYMAP_ENTRY_COUNT] = {200, 208, 203, 205, 44, 45, 46,
                                                      47,  30,  31,  32,  33, 16, 18};
const int16_t padDefaults[KEYMAP_ENTRY_COUNT] = {-1, -2, -3, -4, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

void ExpectMaps(const CInput& input, const int16_t (&keyboard)[KEYMAP_ENTRY_COUNT],
                const int16_t (&pad)[KEYMAP_ENTRY_COUNT]) {
    for (int n = 0; n < KEYMAP_ENTRY_COUNT; ++n) {
        EXPECT_EQ(input.keyboardKeyMap[n], keyboard[n]) << "keyboard entry " << n;
        EXPECT_EQ(input.padKeyMap[n], pad[n]) << "pad entry " << n;
    }
}

TEST_F(KeyMapTest, MissingFileGivesTheBuiltInMap) {
    ASSERT_TRUE(pInput->Create("sample.cfg"));
    ExpectMaps(*pInput, keyboardDefaults, padDefaults);
}

TEST_F(KeyMapTest, EachEntryComesFromItsKeyOrItsDefault) {
    WriteBytes("sample.cfg", "[JOYPAD]\n3=7\n");
    ASSERT_TRUE(pInput->Create("sample.cfg"));
    int16_t pad[KEYMAP_ENTRY_COUNT];
    std::copy(std::begin(padDefaults), std::end(padDefaults), pad);
    pad[6] = 7;
    ExpectMaps(*pInput, keyboardDefaults, pad);
}

TEST_F(KeyMapTest, EveryKeyOfBothSectionsIsRead) {
    std::string text = "[KEYBOARD]\n";
    const char* keys[] = {"Up", "Down", "Left", "Right", "1", "2", "3",
                          "4",  "5",    "6",    "7",     "8", "9", "10"};
    int16_t keyboard[KEYMAP_ENTRY_COUNT], pad[KEYMAP_ENTRY_COUNT];
    for (int n = 0; n < KEYMAP_ENTRY_COUNT; ++n) {
        keyboard[n] = int16_t(100 + n);
        text += std::string(keys[n]) + "=" + std::to_string(keyboard[n]) + "\n";
    }
    text += "[JOYPAD]\n";
    for (int n = 0; n < KEYMAP_ENTRY_COUNT; ++n) {
        pad[n] = int16_t(31 - n);
        text += std::string(keys[n]) + "=" + std::to_string(pad[n]) + "\n";
    }
    WriteBytes("sample.cfg", text);
    pInput->LoadKeyMap("sample.cfg");
    ExpectMaps(*pInput, keyboard, pad);
}

TEST_F(KeyMapTest, ValuesKeepTheirLowSixteenBits) {
    WriteBytes("sample.cfg", "[KEYBOARD]\nUp=65736\nDown=-65536\n[JOYPAD]\nUp=40000\n");
    pInput->LoadKeyMap("sample.cfg");
    EXPECT_EQ(pInput->keyboardKeyMap[0], 200);
    EXPECT_EQ(pInput->keyboardKeyMap[1], 0);
    EXPECT_EQ(pInput->padKeyMap[0], int16_t(40000 - 65536));
}

TEST_F(KeyMapTest, RelativeNameIsResolvedAgainstTheCurrentDirectory) {
    std::filesystem::create_directory("elsewhere");
    WriteBytes("elsewhere/sample.cfg", "[KEYBOARD]\nUp=1\n");
    WriteBytes("sample.cfg", "[KEYBOARD]\nUp=2\n");
    ASSERT_TRUE(SetCurrentDirectoryA("elsewhere"));
    pInput->LoadKeyMap("sample.cfg");
    EXPECT_EQ(pInput->keyboardKeyMap[0], 1);
    ASSERT_TRUE(SetCurrentDirectoryA(".."));
}

// A damaged file: junk before the first section, values that are not plain integers (read
// as the profile reader reads them: leading digits, or 0 without any) and a line without "=".
TEST_F(KeyMapTest, DamagedFileGivesWhatTheProfileReaderReads) {
    WriteBytes("sample.cfg",
               "\x01\x02\xff junk\n=\n[JOYPAD]\n1=\xff\xfe\n2=12abc\n4\n[KEYBOARD]\nDown=x\n");
    pInput->LoadKeyMap("sample.cfg");
    int16_t keyboard[KEYMAP_ENTRY_COUNT], pad[KEYMAP_ENTRY_COUNT];
    std::copy(std::begin(keyboardDefaults), std::end(keyboardDefaults), keyboard);
    std::copy(std::begin(padDefaults), std::end(padDefaults), pad);
    keyboard[1] = 0; // "x"
    pad[4] = 0;      // two bytes that are no digits
    pad[5] = 12;     // "12abc"
    ExpectMaps(*pInput, keyboard, pad);
}

TEST_F(KeyMapTest, FailedCreationReadsNoMap) {
    WriteBytes("sample.cfg", "[KEYBOARD]\nUp=1\n");
    driver::InjectFault(DiTarget::Keyboard(), DiMethod::SetDataFormat, DIERR_GENERIC);
    ASSERT_FALSE(pInput->Create("sample.cfg"));
    int16_t zero[KEYMAP_ENTRY_COUNT] = {};
    ExpectMaps(*pInput, zero, zero);
}

} // namespace
} // namespace input_test
