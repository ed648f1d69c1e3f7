// Opening, sharing and deleting files, as documented for CreateFileA and DeleteFileA.
#include "tests/common/scratch_folder.h"

namespace {

class FileOpen : public ScratchFolder {};

TEST_F(FileOpen, MissingFileOrFolderIsReported) {
    EXPECT_EQ(Open("config.sav", GENERIC_READ, 0, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(Open("nowhere\\config.sav", GENERIC_READ, 0, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
    EXPECT_FALSE(Exists("config.sav"));
}

TEST_F(FileOpen, OpenAlwaysCreatesAMissingFile) {
    SetLastError(ERROR_INVALID_PARAMETER);
    HANDLE hFile = Open("config.sav", GENERIC_WRITE, 0, OPEN_ALWAYS);
    ASSERT_NE(hFile, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
    Close(hFile);
    EXPECT_EQ(ReadBytes("config.sav"), "");
}

TEST_F(FileOpen, OpenAlwaysKeepsAnExistingFileAndStartsAtItsBeginning) {
    WriteBytes("config.sav", "12345");
    HANDLE hFile = Open("config.sav", GENERIC_WRITE, 0, OPEN_ALWAYS);
    ASSERT_NE(hFile, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(hFile, "AB", 2, &written, nullptr));
    Close(hFile);
    EXPECT_EQ(ReadBytes("config.sav"), "AB345");
}

TEST_F(FileOpen, CreateAlwaysTruncatesAndCreateNewRefusesAnExistingFile) {
    WriteBytes("config.sav", "12345");
    HANDLE hFile = Open("config.sav", GENERIC_WRITE, 0, CREATE_ALWAYS);
    ASSERT_NE(hFile, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
    Close(hFile);
    EXPECT_EQ(ReadBytes("config.sav"), "");

    EXPECT_EQ(Open("config.sav", GENERIC_WRITE, 0, CREATE_NEW), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_EXISTS));
}

TEST_F(FileOpen, ForwardSlashSeparatesFoldersToo) {
    std::filesystem::create_directory(folder / "sub");
    HANDLE hFile = Open("sub/config.sav", GENERIC_WRITE, 0, CREATE_NEW);
    ASSERT_NE(hFile, INVALID_HANDLE_VALUE);
    Close(hFile);
    EXPECT_TRUE(Exists("sub\\config.sav"));
}

TEST_F(FileOpen, AFolderCannotBeOpenedAsAFile) {
    std::filesystem::create_directory(folder / "sub");
    EXPECT_EQ(Open("sub", GENERIC_READ, 0, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
}

// A second open of a file: which share mode the first handle granted, what the second asks.
struct SharingCase {
    const char* story;
    DWORD firstAccess, firstShare, secondAccess, secondShare;
    bool bSecondOpens;
};

const SharingCase sharingCases[] = {
    {"no sharing refuses a reader", GENERIC_READ, 0, GENERIC_READ, FILE_SHARE_READ, false},
    {"no sharing refuses a writer", GENERIC_WRITE, 0, GENERIC_WRITE, FILE_SHARE_WRITE, false},
    {"no sharing refuses even a sharing reader", GENERIC_WRITE, 0, GENERIC_READ,
     FILE_SHARE_READ | FILE_SHARE_WRITE, false},
    {"shared reading admits a reader", GENERIC_READ, FILE_SHARE_READ, GENERIC_READ, FILE_SHARE_READ,
     true},
    {"shared reading refuses a writer", GENERIC_READ, FILE_SHARE_READ, GENERIC_WRITE,
     FILE_SHARE_READ, false},
    {"a reader that does not share is refused by an open reader", GENERIC_READ, FILE_SHARE_READ,
     GENERIC_READ, 0, false},
    {"full sharing admits a writer", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
     GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, true},
};

TEST_F(FileOpen, ShareModesDecideWhetherASecondOpenSucceeds) {
    WriteBytes("config.sav", "data");
    for (const SharingCase& c : sharingCases) {
        SCOPED_TRACE(c.story);
        HANDLE hFirst = Open("config.sav", c.firstAccess, c.firstShare, OPEN_EXISTING);
        ASSERT_NE(hFirst, INVALID_HANDLE_VALUE);
        HANDLE hSecond = Open("config.sav", c.secondAccess, c.secondShare, OPEN_EXISTING);
        EXPECT_EQ(hSecond != INVALID_HANDLE_VALUE, c.bSecondOpens);
        if (hSecond != INVALID_HANDLE_VALUE)
            Close(hSecond);
        else
            EXPECT_EQ(GetLastError(), DWORD(ERROR_SHARING_VIOLATION));
        Close(hFirst);
    }
}

TEST_F(FileOpen, AFileOpensAgainOnceTheExclusiveHandleIsClosed) {
    WriteBytes("config.sav", "data");
    HANDLE hFirst = Open("config.sav", GENERIC_READ, 0, OPEN_EXISTING);
    ASSERT_NE(hFirst, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Open("config.sav", GENERIC_WRITE, 0, OPEN_ALWAYS), INVALID_HANDLE_VALUE);
    Close(hFirst);
    HANDLE hSecond = Open("config.sav", GENERIC_WRITE, 0, OPEN_ALWAYS);
    EXPECT_NE(hSecond, INVALID_HANDLE_VALUE);
}

TEST_F(FileOpen, DeleteRemovesAClosedFileAndReportsAMissingOne) {
    WriteBytes("config.sav", "data");
    EXPECT_TRUE(DeleteFileA("config.sav"));
    EXPECT_FALSE(Exists("config.sav"));
    EXPECT_FALSE(DeleteFileA("config.sav"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
}

TEST_F(FileOpen, DeleteOfAnOpenFileNeedsDeleteSharing) {
    WriteBytes("config.sav", "data");
    HANDLE hFile = Open("config.sav", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    EXPECT_FALSE(DeleteFileA("config.sav"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SHARING_VIOLATION));
    Close(hFile);
    EXPECT_TRUE(Exists("config.sav"));

    hFile = Open("config.sav", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, OPEN_EXISTING);
    EXPECT_TRUE(DeleteFileA("config.sav"));
    Close(hFile);
    EXPECT_FALSE(Exists("config.sav"));
}

TEST_F(FileOpen, TheReadOnlyAttributeComesAndGoesAndBlocksDeletion) {
    WriteBytes("config.sav", "data");
    EXPECT_EQ(GetFileAttributesA("config.sav") & FILE_ATTRIBUTE_READONLY, 0u);
    ASSERT_TRUE(SetFileAttributesA("config.sav", FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(GetFileAttributesA("config.sav") & FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(DeleteFileA("config.sav"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));

    ASSERT_TRUE(SetFileAttributesA("config.sav", FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributesA("config.sav") & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_TRUE(DeleteFileA("config.sav"));
}

TEST_F(FileOpen, AttributesTellFoldersAndMissingNames) {
    std::filesystem::create_directory(folder / "sub");
    EXPECT_EQ(GetFileAttributesA("sub") & FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributesA("missing.sav"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
}

} // namespace
