// LoadKeyConfig, as a game calls it at start-up: the dialog's defaults overlaid with
// config.sav when the loader takes it; a file it refuses is told, with the rule and the
// loader's own message, but not shown and not deleted: that stays the dialog's.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/common/default_table.h"
#include "tests/common/heap_hooks.h"
#include "keyconfig/saved/config_image.h"
#include "keyconfig/key_config_folder.h"
#include "keyconfig/key_config_language.h"
#include "keyconfig/key_config_texts.h"
#include "keyconfig/load_key_config.h"
#include "platform/kernel/kernel_driver.h"
#include "platform/user/user_driver.h"
#include "tests/keyconfig/config_file_fixture.h"

namespace {

using platform::driver::MessageBoxesShown;

class LoadKeyConfigTest : public ConfigFileFixture {
protected:
    void SetUp() override {
        ConfigFileFixture::SetUp();
        std::memset(&table, 0xCC, sizeof table);
        std::memset(&map, 0xCC, sizeof map);
        std::memset(&load, 0xCC, sizeof load);
    }

    // What the dialog starts from.
    void ExpectDefaults() {
        EXPECT_EQ(BytesOf(table), BytesOf(DefaultTable()));
        EXPECT_EQ(BytesOf(map), BytesOf(DEFAULT_MAP));
    }

    // Told, not shown, not deleted, nothing left open.
    void ExpectRefused(KeyConfigLoadStatus status, ConfigImageVerdict rule, const char* message) {
        EXPECT_EQ(load.status, status);
        EXPECT_EQ(load.rule, rule);
        ASSERT_NE(load.pszMessage, nullptr);
        EXPECT_STREQ(load.pszMessage, message);
        ExpectDefaults();
        EXPECT_TRUE(MessageBoxesShown().empty());
        EXPECT_TRUE(SaveFileExists());
        EXPECT_EQ(platform::driver::OpenFileHandleCount(), 0u);
    }

    KeyAssignTable table;
    PlayerSettingMap map;
    KeyConfigLoad load;
};

TEST_F(LoadKeyConfigTest, WithoutAFileTheGameGetsTheDialogsDefaults) {
    EXPECT_TRUE(LoadKeyConfig(&table, &map, &load));
    EXPECT_EQ(load.status, KEYCONFIG_NO_FILE);
    EXPECT_EQ(load.pszMessage, nullptr);
    ExpectDefaults();
    EXPECT_TRUE(MessageBoxesShown().empty());
}

TEST_F(LoadKeyConfigTest, ASavedFileIsTakenAsStoredWithOneRead) {
    WriteSaveFile(SampleImage());
    EXPECT_TRUE(LoadKeyConfig(&table, &map, &load));
    EXPECT_EQ(load.status, KEYCONFIG_LOADED);
    EXPECT_EQ(load.rule, CONFIG_IMAGE_VALID);
    EXPECT_EQ(load.pszMessage, nullptr);
    EXPECT_EQ(BytesOf(table), BytesOf(sampleTable));
    EXPECT_EQ(BytesOf(map), BytesOf(samplePlayers));
    EXPECT_EQ(platform::driver::ReadFileRequests(), std::vector<DWORD>{308});
    EXPECT_EQ(platform::driver::OpenFileHandleCount(), 0u);
    EXPECT_TRUE(MessageBoxesShown().empty());
}

// A file another program holds is no missing file: the defaults stand in for it, the game
// is told that it could not be opened, and the file stays as it is.
TEST_F(LoadKeyConfigTest, AFileHeldOpenElsewhereIsNotOpenedAndKept) {
    WriteSaveFile(SampleImage());
    HANDLE hOther = CreateFileA("config.sav", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(hOther, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(LoadKeyConfig(&table, &map, &load));
    CloseHandle(hOther);
    EXPECT_EQ(load.status, KEYCONFIG_NOT_OPENED);
    EXPECT_EQ(load.pszMessage, nullptr);
    ExpectDefaults();
    EXPECT_EQ(ReadSaveFile(), SampleImage());
    EXPECT_TRUE(MessageBoxesShown().empty());
    EXPECT_EQ(std::string(KeyConfigLoadText(&load)),
              "config.savを開けませんでした（ほかのプログラムが使用中かもしれません）。"
              "初期設定を使います。");
    ASSERT_TRUE(SetKeyConfigLanguage(KEYCONFIG_LANGUAGE_ENGLISH));
    std::string english = KeyConfigLoadText(&load);
    SetKeyConfigLanguage(KEYCONFIG_LANGUAGE_JAPANESE);
    EXPECT_EQ(english, "config.sav could not be opened (another program may hold it). The "
                       "default bindings apply.");

    // A folder that is not there holds no file: nothing to tell but that.
    ASSERT_TRUE(SetKeyConfigFolder("no such folder"));
    EXPECT_TRUE(LoadKeyConfig(&table, &map, &load));
    SetKeyConfigFolder(nullptr);
    EXPECT_EQ(load.status, KEYCONFIG_NO_FILE);
}

TEST_F(LoadKeyConfigTest, ARejectedFileNamesTheRuleAndKeepsTheLoadersMessage) {
    Bytes good = SampleImage();
    struct {
        const char* what;
        Bytes bytes;
        ConfigImageVerdict rule;
    } files[] = {
        {"a text file", Bytes(30, 'x'), CONFIG_IMAGE_WRONG_MAGIC},
        {"an empty file", Bytes(), CONFIG_IMAGE_WRONG_MAGIC},
        {"the magic alone", Bytes(good.begin(), good.begin() + 14), CONFIG_IMAGE_NO_TERMINATOR},
        {"one byte short", Bytes(good.begin(), good.end() - 1), CONFIG_IMAGE_TOO_SHORT},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.what);
        WriteSaveFile(file.bytes);
        EXPECT_FALSE(LoadKeyConfig(&table, &map, &load));
        ExpectRefused(KEYCONFIG_REJECTED, file.rule, FORMAT_MESSAGE);
    }
}

TEST_F(LoadKeyConfigTest, AFileNotReadWholeIsAReadFailureWithTheLoadersMessage) {
    for (const ReadFault& read : READ_FAULTS) {
        SCOPED_TRACE(read.story);
        WriteSaveFile(SampleImage());
        read.fault();
        EXPECT_FALSE(LoadKeyConfig(&table, &map, &load));
        ExpectRefused(KEYCONFIG_READ_FAILED, CONFIG_IMAGE_VALID, READ_MESSAGE);
        heap_hooks::ClearNewFailure();
    }
}

// The game's load leaves a damaged file where it was; the dialog, opened later, reports and
// deletes it as it always has.
TEST_F(LoadKeyConfigTest, TheDialogStillReportsAndDeletesTheFileTheGameWasToldOf) {
    WriteSaveFile(Bytes(40, 'x'));
    EXPECT_FALSE(LoadKeyConfig(&table, &map, &load));
    EXPECT_TRUE(SaveFileExists());
    EXPECT_FALSE(config.LoadConfig());
    ASSERT_EQ(MessageBoxesShown().size(), 1u);
    EXPECT_EQ(MessageBoxesShown()[0].text, load.pszMessage);
    EXPECT_FALSE(SaveFileExists());
}

TEST_F(LoadKeyConfigTest, NullBuffersReadNothingAndTheResultIsOptional) {
    WriteSaveFile(SampleImage());
    const Bytes untouchedMap = BytesOf(map);
    EXPECT_FALSE(LoadKeyConfig(nullptr, &map, &load));
    EXPECT_EQ(load.status, KEYCONFIG_NO_BUFFERS);
    EXPECT_EQ(BytesOf(map), untouchedMap);
    const Bytes untouchedTable = BytesOf(table);
    EXPECT_FALSE(LoadKeyConfig(&table, nullptr, nullptr));
    EXPECT_EQ(BytesOf(table), untouchedTable);
    EXPECT_TRUE(platform::driver::ReadFileRequests().empty());

    EXPECT_TRUE(LoadKeyConfig(&table, &map, nullptr));
    EXPECT_EQ(BytesOf(table), BytesOf(sampleTable));
}

} // namespace
