// Injected read and write faults, counted from the call that schedules them.
#include "platform/kernel/kernel_driver.h"

#include <sys/time.h>

#include <chrono>
#include <csignal>

#include "tests/platform/kernel_fixture.h"

namespace {

using namespace platform::driver;

class FileFaults : public KernelTest {};

TEST_F(FileFaults, TheNthWriteFromNowFailsAndWritesNothing) {
    HANDLE hFile = Open("config.sav", GENERIC_WRITE, 0, CREATE_NEW);
    ASSERT_TRUE(Write(hFile, "before").bOk);
    FailNthWrite(2);
    EXPECT_TRUE(Write(hFile, "A").bOk);
    Outcome failed = Write(hFile, "B");
    EXPECT_FALSE(failed.bOk);
    EXPECT_EQ(failed.done, 0u);
    EXPECT_EQ(failed.error, DWORD(ERROR_DISK_FULL));
    EXPECT_TRUE(Write(hFile, "C").bOk) << "the fault hits one call only";
    Close(hFile);
    EXPECT_EQ(ReadBytes("config.sav"), "beforeAC");
    EXPECT_EQ(WriteFileRequests(), (std::vector<DWORD>{6, 1, 1, 1}));
}

TEST_F(FileFaults, AShortWriteWritesAndReportsOnlyPartOfTheBytes) {
    HANDLE hFile = Open("config.sav", GENERIC_WRITE, 0, CREATE_NEW);
    ShortNthWrite(1, 3);
    Outcome shortWrite = Write(hFile, "R8_CONFIG_SAVE");
    EXPECT_TRUE(shortWrite.bOk);
    EXPECT_EQ(shortWrite.done, 3u);
    Close(hFile);
    EXPECT_EQ(ReadBytes("config.sav"), "R8_");
}

TEST_F(FileFaults, ReadsFailWithTheChosenErrorOrComeShort) {
    WriteBytes("config.sav", "0123456789");
    HANDLE hFile = Open("config.sav", GENERIC_READ, 0, OPEN_EXISTING);
    std::string bytes;
    FailNthRead(1, ERROR_NOT_READY);
    ShortNthRead(2, 4);
    Outcome failed = Read(hFile, bytes, 10);
    EXPECT_FALSE(failed.bOk);
    EXPECT_EQ(failed.done, 0u);
    EXPECT_EQ(failed.error, DWORD(ERROR_NOT_READY));
    EXPECT_TRUE(Read(hFile, bytes, 10).bOk);
    EXPECT_EQ(bytes, "0123") << "nothing was consumed by the failed read";
    EXPECT_TRUE(Read(hFile, bytes, 10).bOk);
    EXPECT_EQ(bytes, "456789");
    EXPECT_EQ(ReadFileRequests(), (std::vector<DWORD>{10, 10, 10}));
}

TEST_F(FileFaults, ClearedFaultsAndAResetLeaveCallsAlone) {
    HANDLE hFile = Open("config.sav", GENERIC_WRITE, 0, CREATE_NEW);
    FailNthWrite(1);
    ClearFileFaults();
    EXPECT_TRUE(Write(hFile, "A").bOk);
    FailNthWrite(1);
    FailNthRead(1);
    ResetPlatform(); // closes the file too
    EXPECT_TRUE(WriteFileRequests().empty());
    hFile = Open("config.sav", GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING);
    std::string bytes;
    EXPECT_TRUE(Write(hFile, "B").bOk);
    EXPECT_TRUE(Read(hFile, bytes, 1).bOk);
}

TEST_F(FileFaults, SlowWritesTakeTheirTimeWhateverSignalComesAndWriteEverything) {
    HANDLE hFile = Open("config.sav", GENERIC_WRITE, 0, CREATE_NEW);
    SlowFileWrites(80);
    // A signal 20 ms into the wait, handled and gone.
    struct sigaction quiet {
    }, before{};
    quiet.sa_handler = [](int) {};
    sigaction(SIGALRM, &quiet, &before);
    itimerval alarm{};
    alarm.it_value.tv_usec = 20 * 1000;
    setitimer(ITIMER_REAL, &alarm, nullptr);
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Write(hFile, "R8_").bOk);
    auto waited = std::chrono::steady_clock::now() - start;
    sigaction(SIGALRM, &before, nullptr);
    EXPECT_GE(waited, std::chrono::milliseconds(80));
    Close(hFile);
    EXPECT_EQ(ReadBytes("config.sav"), "R8_");
}

} // namespace
