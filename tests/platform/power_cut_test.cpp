// The stand-in's disk at a power cut: data not flushed is lost, moves not written through are
// undone, and until the power comes back every file call fails.
#include "platform/kernel/kernel_driver.h"

#include <stdexcept>

#include "tests/platform/kernel_fixture.h"

namespace {

using namespace platform::driver;

class PowerCut : public KernelTest {
protected:
    // A file written through the stand-in, flushed or not, and closed.
    void Put(const char* name, const std::string& bytes, DWORD disposition, bool bFlush) {
        HANDLE hFile = Open(name, GENERIC_WRITE, 0, disposition);
        ASSERT_NE(hFile, INVALID_HANDLE_VALUE);
        ASSERT_TRUE(Write(hFile, bytes).bOk);
        if (bFlush) {
            ASSERT_TRUE(FlushFileBuffers(hFile));
        }
        Close(hFile);
    }
};

// What each file holds after the cut, by how it was written before it.
TEST_F(PowerCut, DataNotFlushedIsLostAndTheSizeStays) {
    WriteBytes("old.txt", "old bytes"); // on disk before the stand-in saw it
    WriteBytes("grown.txt", "old");
    WriteBytes("emptied.txt", "old bytes");
    Put("flushed.txt", "flushed", CREATE_NEW, true);
    Put("new.txt", "new", CREATE_NEW, false);
    Put("old.txt", "NEW", OPEN_EXISTING, false);
    Put("grown.txt", "NEW BYTES", OPEN_EXISTING, false);
    Put("emptied.txt", "NEW", CREATE_ALWAYS, false);
    Put("twice.txt", "first", CREATE_NEW, true);
    Put("twice.txt", "SECOND", OPEN_EXISTING, false);

    CutPower();
    EXPECT_TRUE(PowerWasCut());
    RestorePower();

    struct Expected {
        const char* name;
        std::string bytes;
    };
    const Expected files[] = {
        {"flushed.txt", "flushed"},
        {"new.txt", std::string(3, '\0')},
        {"old.txt", "old bytes"},
        {"grown.txt", "old" + std::string(6, '\0')},
        {"emptied.txt", std::string(3, '\0')}, // the truncation reached the disk, the data not
        {"twice.txt", std::string("first\0", 6)},
    };
    for (const Expected& file : files)
        EXPECT_EQ(ReadBytes(file.name), file.bytes) << file.name;
}

TEST_F(PowerCut, OnlyMovesWrittenThroughStay) {
    WriteBytes("a.new", "A");
    WriteBytes("a", "old A");
    WriteBytes("b.new", "B");
    WriteBytes("c.new", "C");
    WriteBytes("d.new", "D");
    WriteBytes("d", "old D");
    ASSERT_TRUE(MoveFileExA("a.new", "a", MOVEFILE_REPLACE_EXISTING));
    ASSERT_TRUE(MoveFileExA("b.new", "b", 0));
    ASSERT_TRUE(MoveFileExA("c.new", "c", MOVEFILE_WRITE_THROUGH)); // carries a and b with it
    ASSERT_TRUE(MoveFileExA("d.new", "d", MOVEFILE_REPLACE_EXISTING));

    CutPower();
    RestorePower();
    EXPECT_EQ(ReadBytes("a"), "A");
    EXPECT_EQ(ReadBytes("b"), "B");
    EXPECT_EQ(ReadBytes("c"), "C");
    EXPECT_EQ(ReadBytes("d"), "old D");
    EXPECT_EQ(ReadBytes("d.new"), "D");
}

// The cut after the second step (the write): the flush that follows fails with the disk
// gone, every file call does, and the file is as a cut before the flush leaves it.
TEST_F(PowerCut, AfterTheNthStepEveryFileCallFailsUntilThePowerIsBack) {
    WriteBytes("kept.txt", "kept");
    CutPowerAfterStep(2);
    HANDLE hFile = Open("new.txt", GENERIC_WRITE, 0, CREATE_NEW);
    ASSERT_NE(hFile, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(PowerWasCut());
    ASSERT_TRUE(Write(hFile, "data").bOk);
    EXPECT_TRUE(PowerWasCut());

    auto failsNotReady = [](BOOL bOk) { return !bOk && GetLastError() == ERROR_NOT_READY; };
    std::string bytes;
    EXPECT_TRUE(failsNotReady(FlushFileBuffers(hFile)));
    EXPECT_TRUE(failsNotReady(Write(hFile, "more").bOk));
    EXPECT_EQ(Open("kept.txt", GENERIC_READ, 0, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NOT_READY));
    EXPECT_TRUE(failsNotReady(DeleteFileA("kept.txt")));
    EXPECT_TRUE(failsNotReady(MoveFileExA("new.txt", "kept.txt", MOVEFILE_REPLACE_EXISTING)));
    EXPECT_EQ(GetFileAttributesA("kept.txt"), INVALID_FILE_ATTRIBUTES);
    Close(hFile); // closing still works
    EXPECT_THROW(CutPower(), std::invalid_argument) << "the power is off already";

    RestorePower();
    EXPECT_FALSE(PowerWasCut());
    EXPECT_EQ(ReadBytes("new.txt"), std::string(4, '\0'));
    EXPECT_EQ(ReadBytes("kept.txt"), "kept");
    hFile = Open("kept.txt", GENERIC_READ, 0, OPEN_EXISTING);
    EXPECT_TRUE(Read(hFile, bytes, 10).bOk);
    EXPECT_EQ(bytes, "kept");
    Close(hFile);
}

TEST_F(PowerCut, AResetForgetsWhatWasNotFlushedWithoutLosingIt) {
    Put("new.txt", "new", CREATE_NEW, false);
    CutPowerAfterStep(1);
    ResetPlatform();
    ASSERT_TRUE(SetCurrentDirectoryA(folder.string().c_str()));
    EXPECT_FALSE(PowerWasCut());
    CutPower();
    RestorePower();
    EXPECT_EQ(ReadBytes("new.txt"), "new");
}

TEST_F(PowerCut, AFailedFlushReportsItsErrorAndLeavesTheDataUnflushed) {
    HANDLE hFile = Open("new.txt", GENERIC_WRITE, 0, CREATE_NEW);
    ASSERT_TRUE(Write(hFile, "data").bOk);
    FailNthFlush(1, ERROR_GEN_FAILURE);
    EXPECT_FALSE(FlushFileBuffers(hFile));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_GEN_FAILURE));
    Close(hFile);
    CutPower();
    RestorePower();
    EXPECT_EQ(ReadBytes("new.txt"), std::string(4, '\0'));
}

} // namespace
