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

} // namespace
