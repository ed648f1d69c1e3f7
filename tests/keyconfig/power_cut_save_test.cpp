// A power cut after each step of a save, then the next start: config.sav and config.pad are
// the old files or the new ones, whole, never anything else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "keyconfig/load_key_config.h"
#include "keyconfig/pad_identity.h"
#include "keyconfig/save_key_config.h"
#include "platform/kernel/kernel_driver.h"
#include "platform/user/user_driver.h"
#include "tests/keyconfig/config_file_fixture.h"
#include "tests/keyconfig/keyconfig_dialog_fixture.h"

namespace {

namespace fs = std::filesystem;
namespace driver = platform::driver;

enum Found { OLD, NEW };

const char* Name(Found found) {
    return found == OLD ? "old" : "new";
}

class PowerCutSave : public ConfigFileFixture {
protected:
    void TearDown() override {
        UsePadIdentityFile(nullptr);
        ConfigFileFixture::TearDown();
    }

    std::string FileText(const char* name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void PutFile(const char* name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary) << bytes; // on disk: written by no save
    }

    // Runs the save with the power cut after step `step`, then starts again: checks that the
    // cut came (or not), and that each file and the load find `expected`.
    void CutAndLoad(int step, bool bCuts, Found expected, const std::function<void()>& save) {
        driver::CutPowerAfterStep(step);
        save();
        EXPECT_EQ(driver::PowerWasCut(), bCuts);
        EXPECT_EQ(driver::OpenFileHandleCount(), 0u);
        driver::RestorePower();

        const Bytes file = ReadSaveFile();
        EXPECT_TRUE(file == (expected == OLD ? oldImage : newImage))
            << "config.sav (" << file.size() << " bytes) is not the " << Name(expected) << " one";
        KeyAssignTable table;
        PlayerSettingMap map;
        KeyConfigLoad load;
        EXPECT_TRUE(LoadKeyConfig(&table, &map, &load));
        EXPECT_EQ(load.status, KEYCONFIG_LOADED);
        EXPECT_EQ(BytesOf(table), BytesOf(expected == OLD ? oldTable : sampleTable));
        EXPECT_EQ(BytesOf(map), BytesOf(expected == OLD ? oldPlayers : samplePlayers));
    }

    KeyAssignTable oldTable = DefaultTableHere();
    PlayerSettingMap oldPlayers{{0, 1, 2, 3, 4}};
    Bytes oldImage = GoodImage(oldTable, oldPlayers);
    Bytes newImage = SampleImage();

private:
    KeyAssignTable DefaultTableHere() {
        config.SetDefaults();
        return config.workingTable;
    }
};

// The game's save: the new file made, written, flushed, moved over config.sav.
TEST_F(PowerCutSave, SaveKeyConfigLeavesTheOldFileOrTheNew) {
    const struct {
        int step;
        bool bCuts;
        Found found;
        KeyConfigSaveStatus status;
    } rows[] = {
        {1, true, OLD, KEYCONFIG_SAVE_NOT_WRITTEN},  // after the new file is made
        {2, true, OLD, KEYCONFIG_SAVE_NOT_WRITTEN},  // after its write: the flush fails
        {3, true, OLD, KEYCONFIG_SAVE_NOT_REPLACED}, // after the flush: the move fails
        {4, true, NEW, KEYCONFIG_SAVED},             // after the move
        {5, false, NEW, KEYCONFIG_SAVED},            // the save took four steps
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "cut after step " << row.step);
        ResetPlatformHere();
        WriteSaveFile(oldImage);
        KeyConfigSave save;
        CutAndLoad(row.step, row.bCuts, row.found,
                   [&] { SaveKeyConfig(&sampleTable, &samplePlayers, &save); });
        EXPECT_EQ(save.status, row.status);
        EXPECT_TRUE(driver::MessageBoxesShown().empty());

        // The next save is not hindered by what the cut left.
        ASSERT_TRUE(SaveKeyConfig(&oldTable, &oldPlayers, &save));
        EXPECT_EQ(ReadSaveFile(), oldImage);
        EXPECT_FALSE(fs::exists(folder / "config.sav.new"));
    }
}

// The dialog's OK writes config.sav in place (magic, table, five map bytes) and flushes it:
// until the flush the old file is what the disk holds.
TEST_F(PowerCutSave, TheDialogsOkLeavesTheOldFileOrTheNew) {
    KeyConfigDialogRunner dialog;
    for (int p = 0; p < PLAYER_COUNT; ++p)
        dialog.selections[p] = 8 - p;
    samplePlayers = PlayerSettingMap{{8, 7, 6, 5, 4}};
    newImage = SampleImage();
    for (int step = 1; step <= 10; ++step) {
        SCOPED_TRACE(testing::Message() << "cut after step " << step);
        ResetPlatformHere();
        WriteSaveFile(oldImage);
        config.workingTable = sampleTable;
        config.committedTable = oldTable;
        bool bSaved = false;
        Found found = step < 9 ? OLD : NEW; // open, seven writes, then the flush
        CutAndLoad(step, step <= 9, found, [&] {
            ASSERT_TRUE(dialog.Run([&](HWND hDlg) {
                config.hDlg = hDlg;
                bSaved = config.SaveConfig();
            }));
        });
        EXPECT_EQ(bSaved, found == NEW);
        EXPECT_EQ(BytesOf(config.committedTable), BytesOf(found == NEW ? sampleTable : oldTable));
        EXPECT_EQ(driver::MessageBoxesShown().size(), found == NEW ? 0u : 1u)
            << "a save the cut stopped is reported";
    }
}

// With config.pad on, config.sav first, then config.pad, each replaced whole: after the cut a
// config.pad of the other config.sav, if any, is the whole old one, which the load ignores.
TEST_F(PowerCutSave, ConfigPadIsTheOldFileOrTheNew) {
    UsePadIdentityFile(&input);
    ASSERT_TRUE(SaveKeyConfig(&sampleTable, &samplePlayers, nullptr));
    const std::string newPad = FileText("config.pad");
    ASSERT_TRUE(SaveKeyConfig(&oldTable, &oldPlayers, nullptr));
    const std::string oldPad = FileText("config.pad");
    ASSERT_NE(oldPad, newPad);

    for (int step = 1; step <= 9; ++step) {
        SCOPED_TRACE(testing::Message() << "cut after step " << step);
        ResetPlatformHere();
        UsePadIdentityFile(&input);
        WriteSaveFile(oldImage);
        PutFile("config.pad", oldPad);
        Found sav = step < 4 ? OLD : NEW; // config.sav moved at step 4
        Found pad = step < 8 ? OLD : NEW; // config.pad at step 8
        CutAndLoad(step, step <= 8, sav,
                   [&] { SaveKeyConfig(&sampleTable, &samplePlayers, nullptr); });
        EXPECT_EQ(FileText("config.pad"), pad == OLD ? oldPad : newPad)
            << "config.pad is not the " << Name(pad) << " one";
    }
}

} // namespace
