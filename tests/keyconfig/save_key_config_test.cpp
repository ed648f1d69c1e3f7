// SaveKeyConfig: a game's own save, the same bytes as the dialog's OK, config.sav replaced
// whole or left as it was, in the folder the game named; and the dialog and a game's screen
// used in turn.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <functional>
#include <random>

#include "keyconfig/key_config_defaults.h"
#include "keyconfig/key_config_folder.h"
#include "keyconfig/pad_identity.h"
#include "keyconfig/load_key_config.h"
#include "keyconfig/save_key_config.h"
#include "keyconfig/pads/pad_identity_text.h"
#include "keyconfig/saved/config_paths.h"
#include "platform/user/user_driver.h"
#include "tests/keyconfig/config_file_fixture.h"
#include "tests/keyconfig/entry_fixture.h"
#include "tests/keyconfig/keyconfig_dialog_fixture.h"

namespace {

namespace fs = std::filesystem;
namespace driver = platform::driver;

class SaveKeyConfigTest : public ConfigFileFixture {
protected:
    void TearDown() override {
        SetKeyConfigFolder(nullptr);
        ConfigFileFixture::TearDown();
    }

    static Bytes FileBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The save puts config.sav in `saves`, the only file on disk; the load reads it back; a
    // damaged file there is what the dialog reports and deletes.
    void ExpectSavedLoadedAndDeletedIn(const fs::path& saves) {
        auto filesOnDisk = [&] {
            std::vector<fs::path> files;
            for (const auto& entry : fs::recursive_directory_iterator(folder))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            return files;
        };
        ASSERT_TRUE(SaveKeyConfig(&sampleTable, &samplePlayers, nullptr));
        EXPECT_EQ(filesOnDisk(), std::vector<fs::path>{saves / "config.sav"});
        EXPECT_EQ(FileBytes(saves / "config.sav"), SampleImage());

        KeyAssignTable table;
        PlayerSettingMap map;
        KeyConfigLoad load;
        EXPECT_TRUE(LoadKeyConfig(&table, &map, &load));
        EXPECT_EQ(load.status, KEYCONFIG_LOADED);
        EXPECT_EQ(BytesOf(table), BytesOf(sampleTable));

        std::ofstream(saves / "config.sav") << "not a key configuration";
        EXPECT_FALSE(config.LoadConfig());
        EXPECT_TRUE(filesOnDisk().empty());
    }

    // The old config.sav is there as it was, and no new file is left beside it.
    void ExpectOldFileWhole(const Bytes& old, std::size_t handlesBefore = 0) {
        EXPECT_EQ(ReadSaveFile(), old);
        EXPECT_FALSE(fs::exists(folder / "config.sav.new"));
        EXPECT_EQ(driver::OpenFileHandleCount(), handlesBefore);
        EXPECT_TRUE(driver::MessageBoxesShown().empty());
    }
};

// Random tables and maps (maps a combo box can hold: a setting or none) saved by the game and
// by the dialog's OK, each into a folder of its own: the two files are the same 308 bytes.
TEST_F(SaveKeyConfigTest, TheSameBytesAsTheDialogsOkForRandomTablesAndMaps) {
    std::mt19937 random(27);
    std::uniform_int_distribution<int> anyShort(-32768, 32767);
    std::uniform_int_distribution<int> selection(-1, 8);
    fs::create_directory(folder / "game");
    fs::create_directory(folder / "dialog");
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        KeyAssignTable table;
        for (KeySetting& setting : table.setting)
            for (KeyAssign& assign : setting.slot)
                assign = KeyAssign{int16_t(anyShort(random)), int16_t(anyShort(random))};
        PlayerSettingMap map;
        KeyConfigDialogRunner dialog;
        for (int p = 0; p < PLAYER_COUNT; ++p) {
            dialog.selections[p] = selection(random);
            map.player[p] = int8_t(dialog.selections[p]);
        }
        ASSERT_TRUE(SetKeyConfigFolder("game"));
        KeyConfigSave save;
        ASSERT_TRUE(SaveKeyConfig(&table, &map, &save));
        EXPECT_EQ(save.status, KEYCONFIG_SAVED);
        EXPECT_EQ(save.error, 0u);

        ASSERT_TRUE(SetKeyConfigFolder("dialog"));
        config.workingTable = table;
        bool bSaved = false;
        ASSERT_TRUE(dialog.Run([&](HWND hDlg) {
            config.hDlg = hDlg;
            bSaved = config.SaveConfig();
        }));
        ASSERT_TRUE(bSaved);
        Bytes saved = FileBytes(folder / "game" / "config.sav");
        ASSERT_EQ(saved.size(), CONFIG_FILE_SIZE);
        EXPECT_EQ(saved, FileBytes(folder / "dialog" / "config.sav"));
        EXPECT_FALSE(fs::exists(folder / "game" / "config.sav.new"));
    }
    EXPECT_FALSE(fs::exists(SavePath())) << "nothing in the current directory";
}

TEST_F(SaveKeyConfigTest, ReplacesALongerFileWhole) {
    WriteSaveFile(Bytes(400, 0x55));
    ASSERT_TRUE(SaveKeyConfig(&sampleTable, &samplePlayers, nullptr));
    EXPECT_EQ(ReadSaveFile(), SampleImage()); // 308 bytes, unlike OK's in-place writes
}

// Each way a save cannot be done: a clear result, the old config.sav whole, no message.
TEST_F(SaveKeyConfigTest, AFailedSaveKeepsTheOldFileWholeAndSaysWhy) {
    const Bytes old = GoodImage(sampleTable, PlayerSettingMap{{0, 1, 2, 3, 4}});
    struct Case {
        const char* story;
        std::function<void()> fault;
        KeyConfigSaveStatus status;
        DWORD error;
    };
    const Case cases[] = {
        {"a full disk", [] { driver::FailNthWrite(1, ERROR_DISK_FULL); },
         KEYCONFIG_SAVE_NOT_WRITTEN, ERROR_DISK_FULL},
        {"a short write", [] { driver::ShortNthWrite(1, 100); }, KEYCONFIG_SAVE_NOT_WRITTEN,
         ERROR_DISK_FULL},
        {"a flush that fails", [] { driver::FailNthFlush(1, ERROR_GEN_FAILURE); },
         KEYCONFIG_SAVE_NOT_WRITTEN, ERROR_GEN_FAILURE},
        {"a read-only config.sav",
         [this] { SetFileAttributesA(SavePath().string().c_str(), FILE_ATTRIBUTE_READONLY); },
         KEYCONFIG_SAVE_NOT_REPLACED, ERROR_ACCESS_DENIED},
        {"config.sav held open by another program",
         [this] { Open("config.sav", GENERIC_READ, 0, OPEN_EXISTING); },
         KEYCONFIG_SAVE_NOT_REPLACED, ERROR_ACCESS_DENIED},
        {"a folder that cannot be written",
         [this] {
             fs::permissions(
                 folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                 fs::perm_options::remove);
         },
         KEYCONFIG_SAVE_NOT_CREATED, ERROR_ACCESS_DENIED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        ResetPlatformHere();
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        SetFileAttributesA(SavePath().string().c_str(), FILE_ATTRIBUTE_NORMAL);
        WriteSaveFile(old);
        c.fault();
        std::size_t handlesBefore = driver::OpenFileHandleCount();
        KeyConfigSave save = {KEYCONFIG_SAVED, 0, true};
        EXPECT_FALSE(SaveKeyConfig(&sampleTable, &samplePlayers, &save));
        EXPECT_EQ(save.status, c.status);
        EXPECT_EQ(save.error, c.error);
        EXPECT_FALSE(save.bPadFileWritten);
        driver::ClearFileFaults();
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        ExpectOldFileWhole(old, handlesBefore);
    }
}

TEST_F(SaveKeyConfigTest, AMissingFolderIsReportedAndNothingIsMade) {
    ASSERT_TRUE(SetKeyConfigFolder("no such folder"));
    KeyConfigSave save;
    EXPECT_FALSE(SaveKeyConfig(&sampleTable, &samplePlayers, &save));
    EXPECT_EQ(save.status, KEYCONFIG_SAVE_NOT_CREATED);
    EXPECT_EQ(save.error, DWORD(ERROR_PATH_NOT_FOUND));
    EXPECT_FALSE(fs::exists(folder / "no such folder"));
}

TEST_F(SaveKeyConfigTest, NullBuffersWriteNothing) {
    KeyConfigSave save;
    EXPECT_FALSE(SaveKeyConfig(nullptr, &samplePlayers, &save));
    EXPECT_EQ(save.status, KEYCONFIG_SAVE_NO_BUFFERS);
    EXPECT_FALSE(SaveKeyConfig(&sampleTable, nullptr, nullptr));
    EXPECT_FALSE(SaveFileExists());
    EXPECT_TRUE(driver::WriteFileRequests().empty());
}

// The folder a game names is where the load, the dialog and the save look; the current
// directory stays the default.
TEST_F(SaveKeyConfigTest, TheFolderIsWhereTheLoadAndTheDialogLook) {
    fs::create_directory(folder / "saves");
    ASSERT_TRUE(SetKeyConfigFolder((folder / "saves").string().c_str()));
    EXPECT_EQ(std::string(GetKeyConfigFolder()), (folder / "saves").string());
    ExpectSavedLoadedAndDeletedIn(folder / "saves");

    ASSERT_TRUE(SetKeyConfigFolder(""));
    KeyAssignTable table;
    PlayerSettingMap map;
    KeyConfigLoad load;
    EXPECT_TRUE(LoadKeyConfig(&table, &map, &load));
    EXPECT_EQ(load.status, KEYCONFIG_NO_FILE);
}

// A name too long, or no text of the ANSI code page, leaves the folder as it was. The room is
// counted in UTF-16 units: ゲ is two bytes of code page 932 and one unit.
TEST_F(SaveKeyConfigTest, AFolderNameTooLongOrNotOfTheCodePageIsRefusedAndTheFolderStays) {
    const std::u16string saves = u"saves\\";
    std::string longestKana;
    for (int i = 0; i < MAX_PATH - 16; ++i)
        longestKana += "ゲ";
    const struct {
        const char* story;
        std::function<bool()> set;
        bool bTaken;
    } cases[] = {
        {"244 ASCII characters",
         [] { return SetKeyConfigFolder(std::string(MAX_PATH - 16, 'a').c_str()); }, true},
        {"245 ASCII characters",
         [] { return SetKeyConfigFolder(std::string(MAX_PATH - 15, 'a').c_str()); }, false},
        {"244 double-byte characters", [&] { return SetKeyConfigFolder(longestKana.c_str()); },
         true},
        {"245 double-byte characters",
         [&] { return SetKeyConfigFolder((longestKana + "ゲ").c_str()); }, false},
        {"244 UTF-16 units",
         [] { return SetKeyConfigFolderW(std::u16string(MAX_PATH - 16, u'ゲ').c_str()); }, true},
        {"245 UTF-16 units",
         [] { return SetKeyConfigFolderW(std::u16string(MAX_PATH - 15, u'ゲ').c_str()); }, false},
        {"a lead byte without its second byte", [] { return SetKeyConfigFolder("saves\x83"); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        ASSERT_TRUE(SetKeyConfigFolderW(saves.c_str()));
        EXPECT_EQ(c.set(), c.bTaken);
        if (!c.bTaken) {
            EXPECT_EQ(std::u16string(GetKeyConfigFolderW()), saves);
            EXPECT_EQ(std::string(GetKeyConfigFolder()), "saves\\");
        }
    }
    // Null is the current directory again, in both forms.
    EXPECT_TRUE(SetKeyConfigFolderW(nullptr));
    EXPECT_EQ(std::u16string(GetKeyConfigFolderW()), u"");
    EXPECT_EQ(std::string(GetKeyConfigFolder()), "");
}

// A folder named in UTF-16 whose name the ANSI code page cannot write (ゲームB on a Western
// system) holds what the game's save, the game's load, the dialog's OK and the dialog's
// deletion reach, and config.pad beside config.sav; its ANSI form shows '?' for what 1252
// lacks.
TEST_F(SaveKeyConfigTest, AFolderNamedInUtf16HoldsTheFilesWhateverTheCodePage) {
    ASSERT_TRUE(driver::SetAnsiCodePage(1252));
    const fs::path saves = folder / fs::u8path(u8"ゲームB");
    fs::create_directory(saves);
    ASSERT_TRUE(SetKeyConfigFolderW(u"ゲームB"));
    EXPECT_EQ(std::string(GetKeyConfigFolder()), "???B");
    ExpectSavedLoadedAndDeletedIn(saves);

    KeyConfigDialogRunner dialog;
    bool bSaved = false;
    config.workingTable = sampleTable;
    const std::size_t boxesBefore = driver::MessageBoxesShown().size(); // the deletion's
    ASSERT_TRUE(dialog.Run([&](HWND hDlg) {
        config.hDlg = hDlg;
        bSaved = config.SaveConfig();
    }));
    EXPECT_TRUE(bSaved);
    EXPECT_EQ(driver::MessageBoxesShown().size(), boxesBefore);
    EXPECT_EQ(FileBytes(saves / "config.sav").size(), CONFIG_FILE_SIZE);

    UsePadIdentityFile(&input);
    KeyConfigSave save;
    EXPECT_TRUE(SaveKeyConfig(&sampleTable, &samplePlayers, &save));
    UsePadIdentityFile(nullptr);
    EXPECT_TRUE(save.bPadFileWritten);
    EXPECT_TRUE(fs::exists(saves / "config.pad"));
    EXPECT_FALSE(fs::exists(saves / "config.sav.new"));
    ASSERT_TRUE(driver::SetAnsiCodePage(932));
}

// Text of a code page as UTF-16.
std::basic_string<WCHAR> Wide(UINT codePage, const char* pszText) {
    WCHAR szWide[MAX_PATH * 2];
    int length = MultiByteToWideChar(codePage, 0, pszText, -1, szWide, MAX_PATH * 2);
    EXPECT_GT(length, 0) << pszText;
    return std::basic_string<WCHAR>(szWide);
}

// One separator after the folder's last character unless that is one; on code page 932 the
// second byte of ソ, 表 or 能 is that of '\' but no separator.
TEST_F(SaveKeyConfigTest, AFilesPathHasOneSeparatorAfterTheFoldersLastCharacter) {
    struct Case {
        UINT codePage;
        const char* folder;
        const char* path;
    };
    const Case cases[] = {
        {932, "", "config.sav"},
        {932, "saves", "saves\\config.sav"},
        {932, "saves\\", "saves\\config.sav"},
        {932, "saves/", "saves/config.sav"},
        {932, "saves\\ソ", "saves\\ソ\\config.sav"},
        {932, "表\\能", "表\\能\\config.sav"},
        {932, "表\\", "表\\config.sav"},
        {1252, "\x83\x5C",
         "\x83\x5C"
         "config.sav"}, // "ƒ\" there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        ASSERT_TRUE(driver::SetAnsiCodePage(c.codePage));
        ASSERT_TRUE(SetKeyConfigFolder(c.folder));
        EXPECT_STREQ(GetKeyConfigFolder(), c.folder);
        WCHAR path[MAX_PATH];
        ASSERT_TRUE(ConfigFilePath("config.sav", path));
        EXPECT_EQ(std::basic_string<WCHAR>(path), Wide(c.codePage, c.path));
    }
    ASSERT_TRUE(driver::SetAnsiCodePage(932));
}

// A folder whose name ends in such a character holds what the save writes, the load reads
// and the dialog deletes.
TEST_F(SaveKeyConfigTest, AFolderEndingInADoubleByteCharacterHoldsTheFiles) {
    fs::path saves = folder / "saves" / fs::u8path(u8"ソ");
    fs::create_directories(saves);
    ASSERT_TRUE(SetKeyConfigFolder("saves\\ソ"));
    ExpectSavedLoadedAndDeletedIn(saves);
}

// With config.pad on, a save writes it beside config.sav, for the table just saved.
TEST_F(SaveKeyConfigTest, WritesConfigPadWhenItIsOn) {
    UsePadIdentityFile(&input);
    KeyConfigSave save;
    ASSERT_TRUE(SaveKeyConfig(&sampleTable, &samplePlayers, &save));
    UsePadIdentityFile(nullptr);
    EXPECT_TRUE(save.bPadFileWritten);
    std::ifstream pad(folder / "config.pad");
    std::string header, fingerprint;
    std::getline(pad, header);
    std::getline(pad, fingerprint);
    EXPECT_EQ(header, "KEYCONFIG_PADS 1");
    char expected[32];
    std::snprintf(expected, sizeof expected, "config.sav %08X",
                  unsigned(ConfigFingerprint(sampleTable, samplePlayers)));
    EXPECT_EQ(fingerprint, expected);

    fs::remove(folder / "config.pad");
    ASSERT_TRUE(SaveKeyConfig(&sampleTable, &samplePlayers, &save));
    EXPECT_FALSE(save.bPadFileWritten) << "off";
    EXPECT_FALSE(fs::exists(folder / "config.pad"));
}

// The dialog and a game's screen used in turn in one run.
class DialogAndGameInTurn : public KeyConfigEntryTest {
protected:
    void TearDown() override {
        SetKeyConfigDefaults(nullptr, nullptr);
        KeyConfigEntryTest::TearDown();
    }
};

// The game's defaults are what the dialog opens with when there is no config.sav, and what
// 初期化 gives.
TEST_F(DialogAndGameInTurn, TheGamesDefaultsOpenTheDialogAndComeBackWithTheReset) {
    KeyAssignTable defaults = DefaultTable();
    defaults.setting[0].slot[0] = KeyAssign{-1, DIK_W};
    const PlayerSettingMap defaultMap = {{4, 3, 2, 1, 0}};
    ASSERT_TRUE(SetKeyConfigDefaults(&defaults, &defaultMap));
    scenario
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(Label(dialog, 0), "W");
            EXPECT_EQ(pCConfig->playerMap.player[0], 4);
        })
        .Focus(IDC_ASSIGN_UP)
        .TapKey(DIK_Z)
        .Check([](const CDialogView& dialog) { EXPECT_EQ(Label(dialog, 0), "Z"); })
        .Click(IDB_INIT)
        .Check([](const CDialogView& dialog) { EXPECT_EQ(Label(dialog, 0), "W"); })
        .Click(IDB_CANCEL);
    RunEntry();
    EXPECT_TRUE(SameTable(tableOut, defaults));
    EXPECT_EQ(MapBytes(mapOut), "4 3 2 1 0");

    KeyAssignTable loaded;
    PlayerSettingMap loadedMap;
    KeyConfigLoad load;
    EXPECT_TRUE(LoadKeyConfig(&loaded, &loadedMap, &load));
    EXPECT_EQ(load.status, KEYCONFIG_NO_FILE);
    EXPECT_TRUE(SameTable(loaded, defaults));
    EXPECT_EQ(MapBytes(loadedMap), "4 3 2 1 0");
}

// How the player left the dialog.
TEST_F(DialogAndGameInTurn, TheEntryTellsOkOrCancel) {
    const struct {
        const char* story;
        std::function<void(CScenario&)> play;
        KeyConfigDialogResult result;
    } cases[] = {
        {"OK", [](CScenario& s) { s.Click(IDB_OK); }, KEYCONFIG_DIALOG_OK_SAVED},
        {"Cancel", [](CScenario& s) { s.Click(IDB_CANCEL); }, KEYCONFIG_DIALOG_CANCELLED},
        {"Esc", [](CScenario& s) { s.PressKey(DIK_ESCAPE, SeenFirstBy::DialogManager); },
         KEYCONFIG_DIALOG_CANCELLED},
        {"OK with a read-only config.sav",
         [](CScenario& s) {
             s.Do([] { SetFileAttributesA("config.sav", FILE_ATTRIBUTE_READONLY); })
                 .Click(IDB_OK)
                 .AnswerMessageBox(IDOK); // the dialog says that nothing was saved
         },
         KEYCONFIG_DIALOG_OK_NOT_SAVED},
    };
    input.Create(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        CScenario each;
        c.play(each);
        KeyConfigDialogResult result = KEYCONFIG_DIALOG_NOT_SHOWN;
        each.Run([&] {
            result = RunKeyConfigDialogWithResult(&tableOut, &mapOut, nullptr, &input, nullptr);
        });
        EXPECT_EQ(result, c.result);
    }
    SetFileAttributesA("config.sav", FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(RunKeyConfigDialogWithResult(nullptr, &mapOut, nullptr, &input, nullptr),
              KEYCONFIG_DIALOG_NOT_SHOWN);
    EXPECT_EQ(RunKeyConfigDialogWithResult(&tableOut, &mapOut, nullptr, nullptr, nullptr),
              KEYCONFIG_DIALOG_NOT_SHOWN);
}

TEST_F(DialogAndGameInTurn, TheDialogOpensWithWhatTheGameSavedAndTheGameLoadsWhatItSaved) {
    KeyAssignTable table = DefaultTable();
    PlayerSettingMap map = {{1, 0, 2, 3, 4}};
    table.setting[1].slot[0] = KeyAssign{-1, DIK_Z};
    ASSERT_TRUE(SaveKeyConfig(&table, &map, nullptr));

    scenario
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(Label(dialog, 0), "↑");
            EXPECT_EQ(pCConfig->playerMap.player[0], 1);
        })
        .Do([] { pCConfig->RefreshLabels(1); })
        .Check([](const CDialogView& dialog) { EXPECT_EQ(Label(dialog, 0), "Z"); })
        .Focus(IDC_ASSIGN_DOWN)
        .TapKey(DIK_X)
        .Click(IDB_OK);
    RunEntry();

    KeyAssignTable loaded;
    PlayerSettingMap loadedMap;
    ASSERT_TRUE(LoadKeyConfig(&loaded, &loadedMap, nullptr));
    table.setting[1].slot[1] = KeyAssign{-1, DIK_X};
    EXPECT_TRUE(SameTable(loaded, table));
    EXPECT_EQ(MapBytes(loadedMap), "1 0 2 3 4");
}

} // namespace
