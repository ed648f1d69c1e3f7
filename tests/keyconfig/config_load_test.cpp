// Loading config.sav: a missing file, a good one, the wider form, and every kind of bad
// file, which is reported, deleted and leaves the model as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/common/heap_hooks.h"
#include "keyconfig/dialog/cconfig.h"
#include "keyconfig/saved/config_image.h"
#include "platform/kernel/kernel_driver.h"
#include "platform/user/user_driver.h"
#include "tests/keyconfig/config_file_fixture.h"

namespace {

using platform::driver::MessageBoxesShown;

class ConfigLoad : public ConfigFileFixture {
protected:
    void SetUp() override {
        ConfigFileFixture::SetUp();
        config.SetDefaults();
        config.playerMap = PlayerSettingMap{{3, 1, 4, 1, 5}};
        before = config;
    }

    void ExpectLoadedSample() {
        EXPECT_EQ(BytesOf(config.workingTable), BytesOf(sampleTable));
        EXPECT_EQ(BytesOf(config.playerMap), BytesOf(samplePlayers));
        EXPECT_EQ(BytesOf(config.committedTable), BytesOf(before.committedTable));
        EXPECT_EQ(config.currentSetting, before.currentSetting);
        EXPECT_TRUE(MessageBoxesShown().empty());
        EXPECT_EQ(platform::driver::OpenFileHandleCount(), 0u);
    }

    void ExpectUnchanged() {
        EXPECT_EQ(BytesOf(config.workingTable), BytesOf(before.workingTable));
        EXPECT_EQ(BytesOf(config.playerMap), BytesOf(before.playerMap));
        EXPECT_EQ(BytesOf(config.committedTable), BytesOf(before.committedTable));
    }

    // The bad-file path: one warning with no owner and no caption, the file deleted,
    // nothing changed, nothing left open.
    void ExpectBadFile(const char* message) {
        ASSERT_EQ(MessageBoxesShown().size(), 1u);
        const platform::driver::MessageBoxRecord& box = MessageBoxesShown()[0];
        EXPECT_EQ(box.text, message);
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_TRUE(box.captionIsNull);
        EXPECT_EQ(box.type, UINT(MB_ICONWARNING));
        EXPECT_FALSE(SaveFileExists());
        ExpectUnchanged();
        EXPECT_EQ(platform::driver::OpenFileHandleCount(), 0u);
    }

    CConfig before{&input};
};

TEST_F(ConfigLoad, NoFileIsNothingToRead) {
    EXPECT_TRUE(config.LoadConfig());
    ExpectUnchanged();
    EXPECT_TRUE(MessageBoxesShown().empty());
    EXPECT_TRUE(platform::driver::ReadFileRequests().empty());
}

TEST_F(ConfigLoad, GoodFileFillsTheWorkingTableAndTheMapWithOneRead) {
    WriteSaveFile(SampleImage());
    EXPECT_TRUE(config.LoadConfig());
    ExpectLoadedSample();
    EXPECT_EQ(platform::driver::ReadFileRequests(), std::vector<DWORD>{308});
    EXPECT_TRUE(SaveFileExists());
}

TEST_F(ConfigLoad, BytesAfterTheMapAreIgnored) {
    Bytes image = SampleImage();
    image.resize(1000, 0x77);
    WriteSaveFile(image);
    EXPECT_TRUE(config.LoadConfig());
    ExpectLoadedSample();
}

TEST_F(ConfigLoad, MagicMayGoOnBeforeItsTerminator) {
    Bytes image = SampleImage();
    const char more[] = "_V2";
    image.insert(image.begin() + 14, more, more + 3);
    WriteSaveFile(image);
    EXPECT_TRUE(config.LoadConfig());
    ExpectLoadedSample();
}

TEST_F(ConfigLoad, FileHeldOpenByAnotherHandleIsNotRead) {
    WriteSaveFile(SampleImage());
    HANDLE hOther = CreateFileA("config.sav", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(hOther, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(config.LoadConfig());
    ExpectUnchanged();
    EXPECT_TRUE(MessageBoxesShown().empty());
    CloseHandle(hOther);
    EXPECT_TRUE(SaveFileExists());
}

struct BadFile {
    const char* what;
    Bytes (*make)(const Bytes& good);
};

Bytes Cut(const Bytes& good, std::size_t length) {
    return Bytes(good.begin(), good.begin() + length);
}

const BadFile BAD_FILES[] = {
    {"a text file",
     [](const Bytes&) {
         const char text[] = "[KEYBOARD]\r\nUP=200\r\nDOWN=208\r\n";
         return Bytes(text, text + sizeof(text) - 1);
     }},
    {"an empty file", [](const Bytes&) { return Bytes(); }},
    {"the magic cut short", [](const Bytes& good) { return Cut(good, 13); }},
    {"the magic alone", [](const Bytes& good) { return Cut(good, 14); }},
    {"the magic and its zero", [](const Bytes& good) { return Cut(good, 15); }},
    {"one byte short", [](const Bytes& good) { return Cut(good, 307); }},
    {"no zero after the magic",
     [](const Bytes& good) {
         Bytes bytes(good.begin(), good.begin() + 14);
         bytes.resize(400, 'A');
         return bytes;
     }},
    {"a wider magic with 292 bytes after its zero",
     [](const Bytes& good) {
         Bytes bytes(good.begin(), good.begin() + 14);
         bytes.push_back('X');
         bytes.insert(bytes.end(), good.begin() + 14, good.end() - 1);
         return bytes;
     }},
    {"the magic in lower case",
     [](const Bytes& good) {
         Bytes bytes = good;
         std::memcpy(bytes.data(), "r8_config_save", 14);
         return bytes;
     }},
};

TEST_F(ConfigLoad, BadFilesAreReportedAndDeleted) {
    Bytes good = SampleImage();
    for (const BadFile& bad : BAD_FILES) {
        SCOPED_TRACE(bad.what);
        platform::driver::ClearMessageBoxes();
        WriteSaveFile(bad.make(good));
        EXPECT_FALSE(config.LoadConfig());
        ExpectBadFile(FORMAT_MESSAGE);
    }
}

// A read that fails, stops short, or has no buffer to go into: the read message, the file
// deleted, nothing changed, nothing left open.
TEST_F(ConfigLoad, ReadsThatDoNotGetTheWholeFileAreReportedAndDeleted) {
    for (const ReadFault& read : READ_FAULTS) {
        SCOPED_TRACE(read.story);
        platform::driver::ClearMessageBoxes();
        WriteSaveFile(SampleImage());
        read.fault();
        EXPECT_FALSE(config.LoadConfig());
        ExpectBadFile(READ_MESSAGE);
        heap_hooks::ClearNewFailure();
    }
}

// Random and truncated files through the whole loader: every one is either loaded, exactly
// as its bytes after the first zero say, or takes the bad-file path; under the sanitizers no
// read leaves the loader's buffer, and no handle or buffer is left behind.
TEST_F(ConfigLoad, AnyBytesLoadOrTakeTheBadFilePath) {
    std::mt19937 random(7);
    Bytes good = SampleImage();
    int loaded = 0;
    for (int round = 0; round < 1500; ++round) {
        Bytes bytes;
        if (round % 3 == 0) {
            bytes = Cut(good, random() % (good.size() + 1));
        } else {
            bytes.resize(random() % 420);
            for (uint8_t& b : bytes)
                b = uint8_t(random() % 3 == 0 ? 0 : random());
            if (round % 3 == 1 && !bytes.empty())
                std::memcpy(bytes.data(), CONFIG_MAGIC,
                            std::min(bytes.size(), CONFIG_MAGIC_LENGTH));
        }
        platform::driver::ClearMessageBoxes();
        std::memset(&config.workingTable, 0xA5, sizeof(config.workingTable));
        before = config;
        WriteSaveFile(bytes);

        if (config.LoadConfig()) {
            ++loaded;
            std::size_t zero = std::find(bytes.begin(), bytes.end(), 0) - bytes.begin();
            ASSERT_LE(zero + 294, bytes.size());
            ASSERT_EQ(BytesOf(config.workingTable),
                      Bytes(bytes.begin() + zero + 1, bytes.begin() + zero + 289));
            ASSERT_EQ(BytesOf(config.playerMap),
                      Bytes(bytes.begin() + zero + 289, bytes.begin() + zero + 294));
            ASSERT_TRUE(MessageBoxesShown().empty());
            ASSERT_TRUE(SaveFileExists());
            ASSERT_EQ(platform::driver::OpenFileHandleCount(), 0u);
        } else {
            ASSERT_NO_FATAL_FAILURE(ExpectBadFile(FORMAT_MESSAGE));
        }
    }
    EXPECT_GT(loaded, 100);
}

} // namespace
