// Double-byte characters of the ANSI code page: IsDBCSLeadByte, and file names with a
// character whose second byte is that of '\' (ソ is 83 5C in code page 932), which the A file
// functions read as one character.
#include <string>

#include "tests/common/scratch_folder.h"

namespace {

TEST(DoubleByte, LeadBytesAreThoseOfTheAnsiCodePage) {
    UINT codePage = GetACP();
    ASSERT_TRUE(codePage == 932 || codePage == 1252 || codePage == 65001) << codePage;
    for (int byte = 0; byte < 256; ++byte) {
        bool bLead =
            codePage == 932 && ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC));
        EXPECT_EQ(IsDBCSLeadByte(BYTE(byte)) != FALSE, bLead) << std::hex << byte;
    }
}

class DoubleByteNames : public ScratchFolder {};

TEST_F(DoubleByteNames, AFileWhoseNameHasATrailByteOfBackslashIsCreatedFoundAndDeleted) {
    if (GetACP() != 932)
        GTEST_SKIP() << "ソ is a character of code page 932";
    // Wine without a UTF-8 locale of the host holds no file name beyond ASCII at all.
    HANDLE hProbe = Open("ア.txt", GENERIC_WRITE, 0, CREATE_NEW);
    if (hProbe == INVALID_HANDLE_VALUE)
        GTEST_SKIP() << "this system's file names cannot hold ア (83 41): error " << GetLastError();
    Close(hProbe);
    const char name[] = "ソ.txt";
    ASSERT_EQ(std::string(name), "\x83\x5C.txt");
    HANDLE hFile = Open(name, GENERIC_WRITE, 0, CREATE_NEW);
    ASSERT_NE(hFile, INVALID_HANDLE_VALUE) << GetLastError();
    Close(hFile);
    DWORD attributes = GetFileAttributesA(name);
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u);

    char full[MAX_PATH];
    LPSTR part = nullptr;
    ASSERT_GT(GetFullPathNameA(name, MAX_PATH, full, &part), 0u);
    ASSERT_NE(part, nullptr);
    EXPECT_STREQ(part, name);

    EXPECT_TRUE(DeleteFileA(name));
    EXPECT_FALSE(Exists(name));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
}

} // namespace
