// Saving config.sav from a real dialog: the player combo boxes, the seven writes, the file
// as written, and every way the save can fail without changing the committed table.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "keyconfig/dialog/cconfig.h"
#include "keyconfig/key_config_folder.h"
#include "platform/kernel/kernel_driver.h"
#include "platform/user/user_driver.h"
#include "tests/keyconfig/config_file_fixture.h"
#include "tests/keyconfig/keyconfig_dialog_fixture.h"

namespace {

using platform::driver::MessageBoxesShown;

const std::vector<DWORD> WRITE_SEQUENCE = {15, 288, 1, 1, 1, 1, 1};

class ConfigSave : public ConfigFileFixture {
protected:
    void SetUp() override {
        ConfigFileFixture::SetUp();
        config.SetDefaults();
        config.CommitTable();
        committedBefore = BytesOf(config.committedTable);
        config.workingTable.setting[0].slot[0] = KeyAssign{-1, 44}; // a capture: Z in Up
        config.workingTable.setting[7].slot[3] = KeyAssign{1, 2};
    }

    // Runs SaveConfig inside the dialog with the runner's combo selections.
    bool Save() {
        bool bSaved = false;
        EXPECT_TRUE(dialog.Run([&](HWND hDlg) {
            config.hDlg = hDlg;
            bSaved = config.SaveConfig();
        }));
        EXPECT_EQ(platform::driver::OpenFileHandleCount(), 0u);
        return bSaved;
    }

    void ExpectSaveMessage() {
        ASSERT_EQ(MessageBoxesShown().size(), 1u);
        EXPECT_EQ(MessageBoxesShown()[0].text, "ファイルの保存に失敗しました。");
        EXPECT_EQ(MessageBoxesShown()[0].owner, nullptr);
        EXPECT_TRUE(MessageBoxesShown()[0].captionIsNull);
        EXPECT_EQ(MessageBoxesShown()[0].type, UINT(MB_ICONWARNING));
    }

    // A failed save: the committed table as before, the map from the combo boxes.
    void ExpectNotCommitted() {
        EXPECT_EQ(BytesOf(config.committedTable), committedBefore);
        EXPECT_EQ(BytesOf(config.playerMap), (Bytes{2, 0, 8, 5, 0xFF}));
    }

    KeyConfigDialogRunner dialog;
    Bytes committedBefore;
};

TEST_F(ConfigSave, DefaultsWithTheFirstFiveSettingsGiveTheDocumentedFile) {
    config.SetDefaults();
    EXPECT_TRUE(Save());
    Bytes file = ReadSaveFile();
    ASSERT_EQ(file.size(), 308u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 15),
              Bytes({'R', '8', '_', 'C', 'O', 'N', 'F', 'I', 'G', '_', 'S', 'A', 'V', 'E', 0}));
    EXPECT_EQ(Bytes(file.begin() + 15, file.begin() + 19), (Bytes{0xFF, 0xFF, 0xC8, 0x00}));
    EXPECT_EQ(Bytes(file.begin() + 15, file.begin() + 303), BytesOf(config.workingTable));
    EXPECT_EQ(Bytes(file.begin() + 303, file.end()), (Bytes{0, 1, 2, 3, 4}));
    EXPECT_EQ(platform::driver::WriteFileRequests(), WRITE_SEQUENCE);
    EXPECT_TRUE(MessageBoxesShown().empty());
}

TEST_F(ConfigSave, SavedFileLoadsBackAndTheSaveCommits) {
    dialog.selections[0] = 8;
    dialog.selections[4] = -1; // no selection: stored as FF
    EXPECT_TRUE(Save());
    EXPECT_EQ(BytesOf(config.committedTable), BytesOf(config.workingTable));
    EXPECT_EQ(BytesOf(config.playerMap), (Bytes{8, 1, 2, 3, 0xFF}));

    CConfig reloaded(&input);
    EXPECT_TRUE(reloaded.LoadConfig());
    EXPECT_EQ(BytesOf(reloaded.workingTable), BytesOf(config.workingTable));
    EXPECT_EQ(BytesOf(reloaded.playerMap), (Bytes{8, 1, 2, 3, 0xFF}));
}

TEST_F(ConfigSave, SavingOverALongerFileKeepsItsTail) {
    Bytes old(400);
    for (std::size_t i = 0; i < old.size(); ++i)
        old[i] = uint8_t(i * 7);
    WriteSaveFile(old);
    EXPECT_TRUE(Save());

    Bytes file = ReadSaveFile();
    ASSERT_EQ(file.size(), 400u);
    EXPECT_EQ(Bytes(file.begin() + 15, file.begin() + 303), BytesOf(config.workingTable));
    EXPECT_EQ(Bytes(file.begin() + 308, file.end()), Bytes(old.begin() + 308, old.end()));
    CConfig reloaded(&input);
    EXPECT_TRUE(reloaded.LoadConfig());
    EXPECT_EQ(BytesOf(reloaded.workingTable), BytesOf(config.workingTable));
    EXPECT_EQ(BytesOf(reloaded.playerMap), (Bytes{0, 1, 2, 3, 4}));
}

// Every way the new file cannot be opened: the save failure's message as for a failed write
// (the player pressed OK and must learn that nothing was kept), nothing written, the old
// file as it was, nothing committed.
TEST_F(ConfigSave, AnOpenThatFailsSaysSoAndWritesNothing) {
    namespace fs = std::filesystem;
    int selections[5] = {2, 0, 8, 5, -1};
    std::memcpy(dialog.selections, selections, sizeof(selections));
    const Bytes old(10, 'x');
    const struct {
        const char* story;
        std::function<void()> fault;
        bool bHeld; // config.sav held open by another handle while OK saves
        bool bFileStays;
    } cases[] = {
        {"a read-only config.sav",
         [] { ASSERT_TRUE(SetFileAttributesA("config.sav", FILE_ATTRIBUTE_READONLY)); }, false,
         true},
        {"config.sav held by another program", [] {}, true, true},
        {"a folder that does not exist", [] { ASSERT_TRUE(SetKeyConfigFolder("no such folder")); },
         false, true},
        {"a folder that cannot be written",
         [this] {
             fs::remove(SavePath());
             fs::permissions(
                 folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                 fs::perm_options::remove);
         },
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        ResetPlatformHere();
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        SetFileAttributesA("config.sav", FILE_ATTRIBUTE_NORMAL);
        WriteSaveFile(old);
        c.fault();
        const bool bHeld = c.bHeld;
        bool bSaved = true;
        EXPECT_TRUE(dialog.Run([&](HWND hDlg) {
            HANDLE hOther = bHeld ? CreateFileA("config.sav", GENERIC_READ, 0, nullptr,
                                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)
                                  : INVALID_HANDLE_VALUE;
            EXPECT_EQ(hOther != INVALID_HANDLE_VALUE, bHeld);
            config.hDlg = hDlg;
            bSaved = config.SaveConfig();
            if (bHeld)
                CloseHandle(hOther);
        }));
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        SetKeyConfigFolder(nullptr);
        EXPECT_FALSE(bSaved);
        ExpectSaveMessage();
        EXPECT_TRUE(platform::driver::WriteFileRequests().empty());
        EXPECT_EQ(platform::driver::OpenFileHandleCount(), 0u);
        if (c.bFileStays)
            EXPECT_EQ(ReadSaveFile(), old);
        else
            EXPECT_FALSE(SaveFileExists());
        EXPECT_FALSE(fs::exists(folder / "no such folder"));
        ExpectNotCommitted();
    }
}

// A flush that fails after the seven writes is a failed save, as a failed write is.
TEST_F(ConfigSave, AFailedFlushEndsTheSave) {
    int selections[5] = {2, 0, 8, 5, -1};
    std::memcpy(dialog.selections, selections, sizeof(selections));
    platform::driver::FailNthFlush(1, ERROR_GEN_FAILURE);
    EXPECT_FALSE(Save());
    ExpectSaveMessage();
    ExpectNotCommitted();
    EXPECT_EQ(platform::driver::WriteFileRequests(), WRITE_SEQUENCE);
}

// Each of the seven writes failing or coming up short ends the save there: a message,
// nothing further written, the file left with what came before, nothing committed.
TEST_F(ConfigSave, AnyIncompleteWriteEndsTheSave) {
    int selections[5] = {2, 0, 8, 5, -1};
    std::memcpy(dialog.selections, selections, sizeof(selections));
    for (int nth = 1; nth <= 7; ++nth) {
        for (bool bShort : {false, true}) {
            SCOPED_TRACE(testing::Message() << "write " << nth << (bShort ? " short" : " fails"));
            ResetPlatformHere();
            std::filesystem::remove(SavePath());
            DWORD shortBytes = WRITE_SEQUENCE[nth - 1] - 1;
            if (bShort)
                platform::driver::ShortNthWrite(nth, shortBytes);
            else
                platform::driver::FailNthWrite(nth);

            EXPECT_FALSE(Save());

            ExpectSaveMessage();
            ExpectNotCommitted();
            EXPECT_EQ(platform::driver::WriteFileRequests(),
                      std::vector<DWORD>(WRITE_SEQUENCE.begin(), WRITE_SEQUENCE.begin() + nth));
            std::size_t written = 0;
            for (int i = 0; i < nth - 1; ++i)
                written += WRITE_SEQUENCE[i];
            if (bShort)
                written += shortBytes;
            EXPECT_EQ(ReadSaveFile().size(), written);
            EXPECT_TRUE(SaveFileExists());
        }
    }
}

} // namespace
