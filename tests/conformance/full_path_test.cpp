// Full path names and the current directory, as documented for GetFullPathNameA,
// GetCurrentDirectoryA and SetCurrentDirectoryA.
#include "tests/common/scratch_folder.h"

namespace {

class FullPath : public ScratchFolder {
protected:
    static std::string CurrentFolder() {
        char buffer[MAX_PATH];
        DWORD length = GetCurrentDirectoryA(MAX_PATH, buffer);
        return std::string(buffer, length);
    }

    // The full path of name, asked for the way a caller sizes its buffer first, and the file
    // part that the call pointed at ("(none)" for a null pointer).
    static std::string FullPathOf(const char* name, std::string* filePart = nullptr) {
        DWORD needed = GetFullPathNameA(name, 0, nullptr, nullptr);
        std::vector<char> buffer(needed);
        LPSTR part = buffer.data();
        DWORD length = GetFullPathNameA(name, needed, buffer.data(), &part);
        EXPECT_EQ(length + 1, needed) << "filled, it reports the length without the terminator";
        if (filePart != nullptr)
            *filePart = part != nullptr ? std::string(part) : "(none)";
        return std::string(buffer.data(), length);
    }

    // The separator the platform writes, as seen after the folder part of a full path.
    static char Separator(const std::string& full, const std::string& folder) {
        return full.size() > folder.size() ? full[folder.size()] : '?';
    }
};

TEST_F(FullPath, RelativeNameIsResolvedAgainstTheCurrentDirectory) {
    std::string cwd = CurrentFolder();
    std::string part;
    std::string full = FullPathOf("config.sav", &part);
    char separator = Separator(full, cwd);
    EXPECT_TRUE(separator == '\\' || separator == '/') << full;
    EXPECT_EQ(full, cwd + separator + "config.sav");
    EXPECT_EQ(part, "config.sav");
}

TEST_F(FullPath, LengthNeededCountsTheTerminator) {
    std::string cwd = CurrentFolder();
    DWORD needed = DWORD(cwd.size() + 1 + std::string("config.sav").size() + 1);
    EXPECT_EQ(GetFullPathNameA("config.sav", 0, nullptr, nullptr), needed);
    char small[4] = "abc";
    EXPECT_EQ(GetFullPathNameA("config.sav", sizeof small, small, nullptr), needed);
    EXPECT_EQ(GetCurrentDirectoryA(0, nullptr), DWORD(cwd.size() + 1));
}

TEST_F(FullPath, DotsAreResolvedAndTheFilePartFound) {
    std::string cwd = CurrentFolder();
    std::string part;
    std::string full = FullPathOf("a\\.\\b\\..\\sample.cfg", &part);
    char separator = Separator(full, cwd);
    EXPECT_EQ(full, cwd + separator + "a" + separator + "sample.cfg");
    EXPECT_EQ(part, "sample.cfg");

    std::string folderName = FullPathOf("a\\", &part);
    EXPECT_EQ(folderName, cwd + separator + "a" + separator);
    EXPECT_EQ(part, "(none)") << "a name ending in a separator has no file part";
}

TEST_F(FullPath, CurrentDirectoryMovesIntoAFolderAndRelativeNamesFollow) {
    std::string top = CurrentFolder();
    std::filesystem::create_directory(folder / "sub");
    ASSERT_TRUE(SetCurrentDirectoryA("sub"));
    std::string sub = CurrentFolder();
    EXPECT_EQ(sub.substr(0, top.size()), top);
    EXPECT_EQ(sub.substr(top.size() + 1), "sub");

    WriteBytes("config.sav", "here");
    ASSERT_TRUE(SetCurrentDirectoryA(".."));
    EXPECT_EQ(CurrentFolder(), top);
    EXPECT_EQ(ReadBytes("sub/config.sav"), "here");
}

TEST_F(FullPath, CurrentDirectoryRefusesAMissingFolderOrAFile) {
    std::string top = CurrentFolder();
    EXPECT_FALSE(SetCurrentDirectoryA("missing"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    WriteBytes("config.sav", "data");
    EXPECT_FALSE(SetCurrentDirectoryA("config.sav"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_DIRECTORY));
    EXPECT_EQ(CurrentFolder(), top);
}

} // namespace
