// The W file functions: CreateFileW, DeleteFileW, GetFileAttributesW, SetFileAttributesW and
// MoveFileExW take names in UTF-16 and behave as their A forms do; a name the ANSI code page
// cannot write (ゲームB on a Western system) is a name like any other.
#include <functional>
#include <string>

#include "tests/common/scratch_folder.h"

namespace {

// UTF-16 literals as the W functions take them (WCHAR is 16 bits wide on both sides).
const WCHAR* W(const char16_t* pszText) {
    return reinterpret_cast<const WCHAR*>(pszText);
}

class WideFileNames : public ScratchFolder {
protected:
    HANDLE OpenW(const char16_t* name, DWORD access, DWORD shareMode, DWORD disposition) {
        return CreateFileW(W(name), access, shareMode, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    }

    static bool WriteThrough(HANDLE hFile, const std::string& bytes) {
        DWORD written = 0;
        return WriteFile(hFile, bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
               written == bytes.size();
    }
};

// A file made, written, replaced, marked and deleted by its UTF-16 name is the file its ANSI
// name names.
TEST_F(WideFileNames, AnAsciiNameReachesTheFileItsAnsiNameReaches) {
    HANDLE hFile = OpenW(u"config.sav.new", GENERIC_WRITE, 0, CREATE_NEW);
    ASSERT_NE(hFile, INVALID_HANDLE_VALUE) << GetLastError();
    EXPECT_TRUE(WriteThrough(hFile, "new"));
    EXPECT_TRUE(CloseHandle(hFile));
    EXPECT_EQ(ReadBytes("config.sav.new"), "new");
    EXPECT_EQ(GetFileAttributesW(W(u"config.sav.new")) &
                  (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY),
              0u);

    WriteBytes("config.sav", "old");
    EXPECT_FALSE(MoveFileExW(W(u"config.sav.new"), W(u"config.sav"), 0));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
    ASSERT_TRUE(MoveFileExW(W(u"config.sav.new"), W(u"config.sav"),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    EXPECT_EQ(ReadBytes("config.sav"), "new");
    EXPECT_FALSE(Exists("config.sav.new"));

    ASSERT_TRUE(SetFileAttributesW(W(u"config.sav"), FILE_ATTRIBUTE_READONLY));
    EXPECT_NE(GetFileAttributesA("config.sav") & FILE_ATTRIBUTE_READONLY, 0u);
    ASSERT_TRUE(SetFileAttributesW(W(u"config.sav"), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributesA("config.sav") & FILE_ATTRIBUTE_READONLY, 0u);

    EXPECT_TRUE(DeleteFileW(W(u"config.sav")));
    EXPECT_FALSE(Exists("config.sav"));
}

// The failures the save and the load tell apart, by the W names.
TEST_F(WideFileNames, FailuresGiveTheErrorsOfTheAnsiForms) {
    WriteBytes("held.sav", "held");
    HANDLE hHolder = Open("held.sav", GENERIC_READ, 0, OPEN_EXISTING);
    ASSERT_NE(hHolder, INVALID_HANDLE_VALUE);
    WriteBytes("held.sav.new", "new");
    auto failsToOpen = [this](const char16_t* name, DWORD access, DWORD disposition) {
        HANDLE hFile = OpenW(name, access, 0, disposition);
        if (hFile == INVALID_HANDLE_VALUE)
            return true;
        CloseHandle(hFile);
        return false;
    };
    const struct {
        const char* story;
        std::function<bool()> fails;
        DWORD error;
    } cases[] = {
        {"open a missing file",
         [&] { return failsToOpen(u"missing.sav", GENERIC_READ, OPEN_EXISTING); },
         ERROR_FILE_NOT_FOUND},
        {"make a file in a missing folder",
         [&] { return failsToOpen(u"no folder\\config.sav", GENERIC_WRITE, CREATE_ALWAYS); },
         ERROR_PATH_NOT_FOUND},
        {"open a file another handle holds",
         [&] { return failsToOpen(u"held.sav", GENERIC_READ, OPEN_EXISTING); },
         ERROR_SHARING_VIOLATION},
        {"move over a file another handle holds",
         [] { return !MoveFileExW(W(u"held.sav.new"), W(u"held.sav"), MOVEFILE_REPLACE_EXISTING); },
         ERROR_ACCESS_DENIED},
        {"delete a missing file", [] { return !DeleteFileW(W(u"missing.sav")); },
         ERROR_FILE_NOT_FOUND},
        {"attributes of a missing file",
         [] { return GetFileAttributesW(W(u"missing.sav")) == INVALID_FILE_ATTRIBUTES; },
         ERROR_FILE_NOT_FOUND},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        SetLastError(0);
        ASSERT_TRUE(c.fails());
        EXPECT_EQ(GetLastError(), c.error);
    }
    Close(hHolder);
    EXPECT_EQ(ReadBytes("held.sav"), "held");
    EXPECT_EQ(ReadBytes("held.sav.new"), "new");
}

// A name beyond the ANSI code page: made, found, reached by its ANSI name where the code page
// can write it (932), and deleted.
TEST_F(WideFileNames, ANameTheCodePageCannotWriteIsANameLikeAnyOther) {
    const char16_t name[] = u"ゲームB.sav";
    HANDLE hFile = OpenW(name, GENERIC_WRITE, 0, CREATE_NEW);
    // Wine without a UTF-8 locale of the host holds no file name beyond ASCII at all.
    if (hFile == INVALID_HANDLE_VALUE)
        GTEST_SKIP() << "this system's file names cannot hold ゲームB: error " << GetLastError();
    EXPECT_TRUE(WriteThrough(hFile, "kana"));
    EXPECT_TRUE(CloseHandle(hFile));
    DWORD attributes = GetFileAttributesW(W(name));
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    EXPECT_FALSE(Exists("???B.sav")) << "no ANSI stand-in name was made";
    if (GetACP() == 932) {
        HANDLE hAnsi = Open("ゲームB.sav", GENERIC_READ, 0, OPEN_EXISTING); // 83 51 81 5B 83 80 42
        ASSERT_NE(hAnsi, INVALID_HANDLE_VALUE) << GetLastError();
        char bytes[8] = {};
        DWORD bytesRead = 0;
        EXPECT_TRUE(ReadFile(hAnsi, bytes, sizeof bytes, &bytesRead, nullptr));
        EXPECT_EQ(std::string(bytes, bytesRead), "kana");
        Close(hAnsi);
    }
    EXPECT_EQ(OpenW(u"ゲームC.sav", GENERIC_READ, 0, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_TRUE(DeleteFileW(W(name)));
    EXPECT_EQ(GetFileAttributesW(W(name)), INVALID_FILE_ATTRIBUTES);
}

} // namespace
