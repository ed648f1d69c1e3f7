// The read-only attribute refuses writing opens even to root, for whom the kernel ignores
// permission bits. (Wine run as root lets such opens through, so this is not a conformance
// test; Windows refuses them to administrators too.)
#include "tests/platform/kernel_fixture.h"

namespace {

class ReadOnlyFile : public KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        WriteBytes("config.sav", "old");
        ASSERT_TRUE(SetFileAttributesA("config.sav", FILE_ATTRIBUTE_READONLY));
    }
};

TEST_F(ReadOnlyFile, WritingOrTruncatingOpensAreDenied) {
    const struct {
        DWORD access;
        DWORD disposition;
    } denied[] = {
        {GENERIC_WRITE, OPEN_ALWAYS},
        {GENERIC_WRITE, OPEN_EXISTING},
        {GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING},
        {GENERIC_WRITE, CREATE_ALWAYS},
        {GENERIC_WRITE, TRUNCATE_EXISTING},
        {GENERIC_READ, CREATE_ALWAYS},
    };
    for (const auto& c : denied) {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.access << " disposition " << c.disposition);
        EXPECT_EQ(Open("config.sav", c.access, 0, c.disposition), INVALID_HANDLE_VALUE);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    }
    EXPECT_EQ(ReadBytes("config.sav"), "old");
}

TEST_F(ReadOnlyFile, ReadingStillWorks) {
    HANDLE hFile = Open("config.sav", GENERIC_READ, 0, OPEN_EXISTING);
    ASSERT_NE(hFile, INVALID_HANDLE_VALUE);
    std::string bytes;
    EXPECT_TRUE(Read(hFile, bytes, 8).bOk);
    EXPECT_EQ(bytes, "old");
}

TEST_F(ReadOnlyFile, ClearingTheAttributeAllowsWritingAgain) {
    ASSERT_TRUE(SetFileAttributesA("config.sav", FILE_ATTRIBUTE_NORMAL));
    HANDLE hFile = Open("config.sav", GENERIC_WRITE, 0, OPEN_ALWAYS);
    ASSERT_NE(hFile, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(Write(hFile, "n").bOk);
}

// A folder nobody may write (the stand-in's form of one whose permissions deny the user)
// takes no new file, by any creating disposition; the files already in it open as before.
class WriteProtectedFolder : public KernelTest {};

TEST_F(WriteProtectedFolder, TakesNoNewFileAndKeepsItsFilesOpenable) {
    std::filesystem::create_directory("locked");
    WriteBytes("locked/config.sav", "old");
    std::filesystem::permissions("locked", std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_exec);
    for (DWORD disposition : {DWORD(CREATE_NEW), DWORD(CREATE_ALWAYS), DWORD(OPEN_ALWAYS)}) {
        SCOPED_TRACE(disposition);
        EXPECT_EQ(CreateFileA("locked\\config.sav.new", GENERIC_WRITE, 0, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr),
                  INVALID_HANDLE_VALUE);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    }
    EXPECT_FALSE(std::filesystem::exists("locked/config.sav.new"));
    HANDLE hFile = CreateFileA("locked\\config.sav", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(hFile, INVALID_HANDLE_VALUE);
    CloseHandle(hFile);
    std::filesystem::permissions("locked", std::filesystem::perms::owner_all);
}

} // namespace
