// What a platform reset does to the kernel services: leaked file handles are closed; the
// current directory stays where the test put it.
#include "platform/kernel/kernel_driver.h"

#include "tests/platform/kernel_fixture.h"

namespace {

using namespace platform::driver;

class KernelReset : public KernelTest {};

TEST_F(KernelReset, OpenHandlesAreCountedAndALeakedOneIsClosed) {
    EXPECT_EQ(OpenFileHandleCount(), 0u);
    HANDLE hLeaked = CreateFileA("config.sav", GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(hLeaked, INVALID_HANDLE_VALUE);
    EXPECT_EQ(OpenFileHandleCount(), 1u);

    ResetPlatform();
    EXPECT_EQ(OpenFileHandleCount(), 0u);
    EXPECT_FALSE(CloseHandle(hLeaked));
    HANDLE hAgain = Open("config.sav", GENERIC_WRITE, 0, OPEN_EXISTING);
    EXPECT_NE(hAgain, INVALID_HANDLE_VALUE) << "no longer held without sharing";
}

} // namespace
