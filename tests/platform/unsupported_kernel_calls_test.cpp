// Calls the stand-in has no behaviour for fail and say so on stderr, never pretending.
#include "tests/platform/kernel_fixture.h"

namespace {

class UnsupportedKernelCalls : public KernelTest {
protected:
    // Runs the call, expects it to fail with ERROR_CALL_NOT_IMPLEMENTED and a note on stderr.
    template <typename Call> void ExpectRefused(Call call) {
        testing::internal::CaptureStderr();
        EXPECT_TRUE(call()) << "the call reported success";
        std::string note = testing::internal::GetCapturedStderr();
        EXPECT_EQ(GetLastError(), DWORD(ERROR_CALL_NOT_IMPLEMENTED));
        EXPECT_NE(note.find("not supported by the stand-in"), std::string::npos) << note;
    }
};

TEST_F(UnsupportedKernelCalls, FailLoudly) {
    const DWORD overlappedFlag = 0x40000000; // FILE_FLAG_OVERLAPPED
    ExpectRefused([] {
        return CreateFileA("config.sav", GENERIC_READ, 0, nullptr, OPEN_ALWAYS, overlappedFlag,
                           nullptr) == INVALID_HANDLE_VALUE;
    });
    ExpectRefused([] {
        return CreateFileA("C:\\config.sav", GENERIC_READ, 0, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr) == INVALID_HANDLE_VALUE;
    });
    ExpectRefused(
        [] { return GetFullPathNameA("\\\\server\\share\\a", 0, nullptr, nullptr) == 0; });
    WriteBytes("config.sav", "data");
    ExpectRefused([] { return !SetFileAttributesA("config.sav", FILE_ATTRIBUTE_HIDDEN); });
}

} // namespace
