// Integers read from INI files, as GetPrivateProfileIntA documents and Windows behaves.
#include "tests/common/scratch_folder.h"

namespace {

class ProfileReader : public ScratchFolder {
protected:
    // Reads a key of "sample.cfg" in the current directory, by its full path as a caller does.
    static int Read(const char* section, const char* key, int defaultValue = 77,
                    const char* name = "sample.cfg") {
        char full[MAX_PATH];
        EXPECT_GT(GetFullPathNameA(name, MAX_PATH, full, nullptr), 0u);
        return int(GetPrivateProfileIntA(section, key, defaultValue, full));
    }
};

TEST_F(ProfileReader, MissingFileSectionOrKeyGivesTheDefault) {
    EXPECT_EQ(Read("KEYBOARD", "Up", 200), 200);
    WriteBytes("sample.cfg", "[JOYPAD]\r\n3=7\r\n");
    EXPECT_EQ(Read("KEYBOARD", "3", 46), 46);
    EXPECT_EQ(Read("JOYPAD", "4", -4), -4);
    EXPECT_EQ(Read("JOYPAD", "3", 2), 7);
}

TEST_F(ProfileReader, NamesMatchWithoutCaseAndSpacesAroundThemDoNotCount) {
    WriteBytes("sample.cfg", "  [ Keyboard ]  \r\n"
                             "\tup  =  208 \r\n"
                             "Key One=5\n"
                             "[\x83\x41]\r\n" // a double-byte name whose second byte is 'A'
                             "Down=9\r\n"
                             "[JOYPAD]\r\n"
                             "Up=-1\r\n");
    EXPECT_EQ(Read("KEYBOARD", "UP"), 208);
    EXPECT_EQ(Read("keyboard", "key one"), 5);
    EXPECT_EQ(Read("KEYBOARD", "Down"), 77) << "a key of a later section is not found";
    EXPECT_EQ(Read("\x83\x41", "DOWN"), 9);
    EXPECT_EQ(Read("\x83\x61", "Down"), 77) << "another character, not another case";
    EXPECT_EQ(Read("JOYPAD", "up"), -1);
}

// The text after "=" and what it reads as.
struct ValueCase {
    const char* text;
    int expected;
};

const ValueCase valueCases[] = {
    {"200", 200},
    {"-4", -4},
    {"+7", 7},
    {"65736", 65736},
    {"12abc", 12}, // leading digits are read
    {"abc", 0},    // no digits at all read as 0
    {"1 2", 1},
    {"- 5", 0},     // the sign must touch the digits
    {"\"12\"", 12}, // quotes around a value are dropped
    {"0x10", 16},   // Windows reads 0x, 0o and 0b prefixes
    {"0b101", 5},
    {"010", 10}, // a leading zero is still decimal
    {"-0x10", -16},
    {"4294967295", -1}, // the value wraps at 32 bits
    {"99999999999", 1215752191},
    {"", 77}, // an empty value gives the default
};

TEST_F(ProfileReader, ValuesAreReadAsWindowsReadsThem) {
    for (const ValueCase& c : valueCases) {
        SCOPED_TRACE(c.text);
        WriteBytes("sample.cfg", std::string("[KEYBOARD]\r\nUp=") + c.text + "\r\n");
        EXPECT_EQ(Read("KEYBOARD", "Up"), c.expected);
    }
}

TEST_F(ProfileReader, ABareFileNameIsNotLookedForInTheCurrentDirectory) {
    WriteBytes("sample.cfg", "[KEYBOARD]\r\nUp=1\r\n");
    EXPECT_EQ(int(GetPrivateProfileIntA("KEYBOARD", "Up", 77, ".\\sample.cfg")), 1);
    EXPECT_EQ(int(GetPrivateProfileIntA("KEYBOARD", "Up", 77, "sample.cfg")), 77)
        << "Windows looks for it in the Windows directory";
}

} // namespace
