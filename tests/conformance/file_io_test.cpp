// Reading, writing, flushing and sizing open files, as documented for ReadFile, WriteFile,
// FlushFileBuffers, GetFileSize and CloseHandle.
#include "tests/common/scratch_folder.h"

namespace {

class FileIo : public ScratchFolder {};

TEST_F(FileIo, WrittenBytesAreReportedAndReadBack) {
    HANDLE hFile = Open("config.sav", GENERIC_WRITE, 0, CREATE_NEW);
    ASSERT_NE(hFile, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(hFile, "R8_", 3, &written, nullptr));
    EXPECT_EQ(written, 3u);
    ASSERT_TRUE(WriteFile(hFile, "\0x", 2, &written, nullptr));
    EXPECT_EQ(written, 2u);
    Close(hFile);

    hFile = Open("config.sav", GENERIC_READ, 0, OPEN_EXISTING);
    ASSERT_NE(hFile, INVALID_HANDLE_VALUE);
    char buffer[8] = {};
    DWORD read = 0;
    ASSERT_TRUE(ReadFile(hFile, buffer, sizeof buffer, &read, nullptr));
    EXPECT_EQ(std::string(buffer, read), std::string("R8_\0x", 5));
    ASSERT_TRUE(ReadFile(hFile, buffer, sizeof buffer, &read, nullptr));
    EXPECT_EQ(read, 0u) << "at the end a read succeeds with nothing";
}

TEST_F(FileIo, SizeIsTheLowPartWithTheHighPartThroughThePointer) {
    WriteBytes("config.sav", std::string(308, 'x'));
    HANDLE hFile = Open("config.sav", GENERIC_READ, 0, OPEN_EXISTING);
    ASSERT_NE(hFile, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetFileSize(hFile, nullptr), 308u);
    DWORD high = 7;
    EXPECT_EQ(GetFileSize(hFile, &high), 308u);
    EXPECT_EQ(high, 0u);
}

TEST_F(FileIo, AHandleOnlyDoesWhatItWasOpenedFor) {
    WriteBytes("config.sav", "data");
    char buffer[4];
    DWORD done = 99;
    HANDLE hWriter = Open("config.sav", GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING);
    EXPECT_FALSE(ReadFile(hWriter, buffer, sizeof buffer, &done, nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    HANDLE hReader = Open("config.sav", GENERIC_READ, FILE_SHARE_WRITE, OPEN_EXISTING);
    EXPECT_FALSE(WriteFile(hReader, "x", 1, &done, nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    EXPECT_EQ(done, 0u);
    Close(hReader);
    Close(hWriter);
    EXPECT_EQ(ReadBytes("config.sav"), "data");
}

TEST_F(FileIo, OnlyAHandleOpenForWritingIsFlushed) {
    HANDLE hWriter = Open("config.sav", GENERIC_WRITE, FILE_SHARE_READ, CREATE_NEW);
    ASSERT_NE(hWriter, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(hWriter, "data", 4, &written, nullptr));
    EXPECT_TRUE(FlushFileBuffers(hWriter));
    HANDLE hReader = Open("config.sav", GENERIC_READ, FILE_SHARE_WRITE, OPEN_EXISTING);
    ASSERT_NE(hReader, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(FlushFileBuffers(hReader));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    Close(hReader);
    Close(hWriter);
    EXPECT_FALSE(FlushFileBuffers(hWriter));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    EXPECT_EQ(ReadBytes("config.sav"), "data");
}

TEST_F(FileIo, AClosedHandleIsInvalid) {
    HANDLE hFile = CreateFileA("config.sav", GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(hFile, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(CloseHandle(hFile));
    EXPECT_FALSE(CloseHandle(hFile));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
}

} // namespace
