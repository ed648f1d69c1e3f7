// The debug channel: what OutputDebugStringA sent, kept for tests, silent unless echoed.
#include "platform/kernel/kernel_driver.h"
#include "platform/common/recording.h"

#include <cstdlib>

#include "tests/platform/kernel_fixture.h"

namespace {

using namespace platform::driver;

class DebugTraces : public KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        StartRecording();
    }
    void TearDown() override {
        unsetenv("STANDIN_DEBUG_ECHO");
        ResetPlatform();
        KernelTest::TearDown();
    }
};

TEST_F(DebugTraces, EachCallIsKeptAsItsRawBytesInOrder) {
    OutputDebugStringA("↑\n");
    OutputDebugStringA("2");
    ASSERT_EQ(platform::driver::DebugTraces().size(), 2u);
    EXPECT_EQ(platform::driver::DebugTraces()[0], "\x81\xAA\n");
    EXPECT_EQ(DebugTraceBytes(), "\x81\xAA\n2");
}

TEST_F(DebugTraces, ClearAndResetForgetTheTraces) {
    OutputDebugStringA("a");
    ClearDebugTraces();
    EXPECT_TRUE(platform::driver::DebugTraces().empty());
    OutputDebugStringA("b");
    ResetPlatform();
    EXPECT_EQ(DebugTraceBytes(), "");
}

TEST_F(DebugTraces, KeptOnlyWhileRecordingAndAResetStopsIt) {
    StopRecording();
    OutputDebugStringA("a");
    EXPECT_TRUE(platform::driver::DebugTraces().empty());
    StartRecording();
    OutputDebugStringA("b");
    StopRecording();
    OutputDebugStringA("c");
    EXPECT_EQ(DebugTraceBytes(), "b") << "what was kept stays readable";
    StartRecording();
    ResetPlatform();
    OutputDebugStringA("d");
    EXPECT_EQ(DebugTraceBytes(), "");
}

TEST_F(DebugTraces, SilentUnlessEchoIsSwitchedOn) {
    testing::internal::CaptureStderr();
    OutputDebugStringA("quiet");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    setenv("STANDIN_DEBUG_ECHO", "1", 1);
    ResetPlatform(); // the setting is read at start and at a reset
    testing::internal::CaptureStderr();
    OutputDebugStringA("↑ loud");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[debug] " + std::string(u8"↑ loud") + "\n")
        << "echoed in UTF-8 for the terminal";
}

} // namespace
