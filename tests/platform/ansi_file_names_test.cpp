// File names through the ANSI code page: the A file functions read them as its text, the W
// functions take UTF-16 whatever the code page, and the native file system holds them as UTF-8.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/kernel/kernel_driver.h"
#include "tests/platform/kernel_fixture.h"

namespace {

namespace fs = std::filesystem;
namespace driver = platform::driver;

class AnsiFileNames : public KernelTest {};

TEST_F(AnsiFileNames, AreUtf8OnDiskAndComeBackInTheCodePage) {
    struct Case {
        UINT codePage;
        const char* name;
        const char* onDisk;
    };
    const Case cases[] = {
        {932, "\x83\x5C.txt", u8"ソ.txt"},
        {932, "\x95\x5C\x81\x5C.txt", u8"表―.txt"},
        {1252, "caf\xE9.txt", u8"café.txt"},
        {65001, "\xE3\x82\xBD.txt", u8"ソ.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onDisk);
        ASSERT_TRUE(driver::SetAnsiCodePage(c.codePage));
        Close(Open(c.name, GENERIC_WRITE, 0, CREATE_NEW));
        EXPECT_TRUE(fs::is_regular_file(folder / fs::u8path(c.onDisk)));
        EXPECT_NE(GetFileAttributesA(c.name), INVALID_FILE_ATTRIBUTES);
        char full[MAX_PATH];
        LPSTR part = nullptr;
        ASSERT_GT(GetFullPathNameA(c.name, MAX_PATH, full, &part), 0u);
        EXPECT_STREQ(part, c.name);
        EXPECT_TRUE(DeleteFileA(c.name));
        EXPECT_FALSE(fs::exists(folder / fs::u8path(c.onDisk)));
    }
}

TEST_F(AnsiFileNames, TheCurrentDirectoryIsNamedInTheCodePage) {
    fs::create_directory(folder / fs::u8path(u8"ソ"));
    ASSERT_TRUE(SetCurrentDirectoryA("ソ"));
    char current[MAX_PATH];
    DWORD length = GetCurrentDirectoryA(MAX_PATH, current);
    ASSERT_GT(length, 2u);
    EXPECT_EQ(std::string(current + length - 3), "/\x83\x5C");
    ASSERT_TRUE(SetCurrentDirectoryA(".."));
}

// Bytes that are no text of the code page name no file, not even one of their replacements.
TEST_F(AnsiFileNames, NamesThatAreNoTextOfTheCodePageAreRefused) {
    struct Case {
        UINT codePage;
        const char* name;
    };
    const Case cases[] = {
        {932, "a\x83"},          // a lead byte alone at the end
        {932, "a\xFD.txt"},      // no character of 932
        {65001, "\xE3\x82.txt"}, // a sequence cut short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(driver::SetAnsiCodePage(c.codePage));
        EXPECT_EQ(Open(c.name, GENERIC_WRITE, 0, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_NAME));
        EXPECT_EQ(GetFileAttributesA(c.name), INVALID_FILE_ATTRIBUTES);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_NAME));
    }
    EXPECT_TRUE(fs::is_empty(folder));
}

// A UTF-16 name is the same file whatever the ANSI code page; one with a lone surrogate, which
// UTF-8 cannot write, names none.
TEST_F(AnsiFileNames, WideNamesAreUtf8OnDiskWhateverTheCodePage) {
    const char16_t name[] = u"ゲームB.sav";
    auto wide = [](const char16_t* p) { return reinterpret_cast<LPCWSTR>(p); };
    for (UINT codePage : {1252u, 932u, 65001u}) {
        SCOPED_TRACE(codePage);
        ASSERT_TRUE(driver::SetAnsiCodePage(codePage));
        HANDLE hFile = CreateFileW(wide(name), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(hFile, INVALID_HANDLE_VALUE) << GetLastError();
        CloseHandle(hFile);
        EXPECT_TRUE(fs::is_regular_file(folder / fs::u8path(u8"ゲームB.sav")));
        ASSERT_TRUE(MoveFileExW(wide(name), wide(u"ゲームC.sav"), MOVEFILE_REPLACE_EXISTING));
        EXPECT_TRUE(fs::is_regular_file(folder / fs::u8path(u8"ゲームC.sav")));
        EXPECT_TRUE(DeleteFileW(wide(u"ゲームC.sav")));
    }
    const char16_t unpaired[] = {u'a', char16_t(0xD800), u'.', u't', 0};
    EXPECT_EQ(CreateFileW(wide(unpaired), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_NAME));
    EXPECT_TRUE(fs::is_empty(folder));
}

} // namespace
