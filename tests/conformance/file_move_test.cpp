// Moving a file to a new name or over an existing file, as documented for MoveFileExA.
#include "tests/common/scratch_folder.h"

namespace {

class FileMove : public ScratchFolder {};

TEST_F(FileMove, FileTakesAFreeName) {
    WriteBytes("config.pad.new", "pads");
    ASSERT_TRUE(MoveFileExA("config.pad.new", "config.pad", MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(ReadBytes("config.pad"), "pads");
    EXPECT_FALSE(Exists("config.pad.new"));
}

TEST_F(FileMove, ReplacingAnExistingFileNeedsTheFlag) {
    WriteBytes("config.pad.new", "new");
    WriteBytes("config.pad", "old");
    EXPECT_FALSE(MoveFileExA("config.pad.new", "config.pad", 0));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(ReadBytes("config.pad"), "old");

    ASSERT_TRUE(MoveFileExA("config.pad.new", "config.pad",
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    EXPECT_EQ(ReadBytes("config.pad"), "new");
    EXPECT_FALSE(Exists("config.pad.new"));
}

TEST_F(FileMove, MissingSourceAndAFolderInTheWayFail) {
    EXPECT_FALSE(MoveFileExA("config.pad.new", "config.pad", MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));

    WriteBytes("config.pad.new", "new");
    std::filesystem::create_directory(folder / "config.pad");
    EXPECT_FALSE(MoveFileExA("config.pad.new", "config.pad", MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    EXPECT_EQ(ReadBytes("config.pad.new"), "new");
}

} // namespace
