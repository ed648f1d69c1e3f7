// CConfig's start state, the defaults, the commit and the copy-out.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/app_state.h"
#include "input/cinput.h"
#include "keyconfig/dialog/cconfig.h"
#include "platform/common/platform_reset.h"
#include "tests/common/bytes.h"
#include "tests/common/default_table.h"
#include "tests/common/key_assign_compare.h"
#include "platform/dinput/dinput_driver.h"
#include "platform/kernel/module_resources.h"

namespace {

class ConfigModel : public ::testing::Test {
protected:
    void SetUp() override { platform::driver::ResetPlatform(); }

    static KeyAssignTable FilledWith(uint8_t byte) {
        KeyAssignTable table;
        std::memset(&table, byte, sizeof(table));
        return table;
    }

    static void ExpectDefaults(const KeyAssignTable& table) {
        const KeyAssignTable defaults = DefaultTable();
        for (int s = 0; s < SETTING_COUNT; ++s)
            for (int k = 0; k < SLOT_COUNT; ++k)
                EXPECT_EQ(table.setting[s].slot[k], defaults.setting[s].slot[k]) << s << "/" << k;
    }

    CInput input;
};

TEST_F(ConfigModel, ConstructionGivesUnassignedSlotsAndTheIdentityMap) {
    CConfig config(&input);
    EXPECT_EQ(BytesOf(config.playerMap), (Bytes{0, 1, 2, 3, 4}));
    Bytes working = BytesOf(config.workingTable);
    for (std::size_t i = 0; i < working.size(); i += 2)
        ASSERT_EQ(Bytes(working.begin() + i, working.begin() + i + 2), (Bytes{0x18, 0xFC})) << i;
    EXPECT_EQ(BytesOf(config.prevPadDirs), Bytes(MAX_TRACKED_PADS * 4, 0));
    EXPECT_EQ(BytesOf(config.prevPadButtons), Bytes(MAX_TRACKED_PADS * 32, 0));
}

TEST_F(ConfigModel, PadCountIsTakenOnceAtConstruction) {
    AppState.hInstance = platform::ProgramInstance();
    AppState.hMainWnd = reinterpret_cast<HWND>(0x1234); // the foreground rebuild needs one
    platform::driver::AddPad();
    platform::driver::AddPad();
    ASSERT_TRUE(input.Create(nullptr));
    CConfig config(&input);
    EXPECT_EQ(config.trackedPadCount, 2u);

    platform::driver::AddPad();
    ASSERT_TRUE(input.Rebuild());
    ASSERT_EQ(input.GetPadCount(), 3u);
    EXPECT_EQ(config.trackedPadCount, 2u);
    AppState = APP_STATE();
}

TEST_F(ConfigModel, SetDefaultsWritesTheDefaultsTable) {
    CConfig config(&input);
    std::memset(&config.workingTable, 0x55, sizeof(config.workingTable));
    config.SetDefaults();
    ExpectDefaults(config.workingTable);
    // The handed-out image starts with keyboard / scan code 200.
    EXPECT_EQ(BytesOf(config.workingTable.setting[0].slot[0]), (Bytes{0xFF, 0xFF, 0xC8, 0x00}));
}

TEST_F(ConfigModel, SetDefaultsResetsTheMapAndKeepsEverythingElse) {
    CConfig config(&input);
    config.committedTable = FilledWith(0x11);
    config.playerMap = PlayerSettingMap{{8, 8, -1, 7, 6}};
    config.currentSetting = 3;
    std::memset(config.prevPadDirs, 1, sizeof(config.prevPadDirs));
    std::memset(config.prevPadButtons, 1, sizeof(config.prevPadButtons));

    config.SetDefaults();

    EXPECT_EQ(BytesOf(config.playerMap), (Bytes{0, 1, 2, 3, 4}));
    EXPECT_EQ(BytesOf(config.committedTable), BytesOf(FilledWith(0x11)));
    EXPECT_EQ(config.currentSetting, 3);
    EXPECT_EQ(config.hDlg, nullptr);
    EXPECT_EQ(BytesOf(config.prevPadDirs), Bytes(MAX_TRACKED_PADS * 4, 1));
    EXPECT_EQ(BytesOf(config.prevPadButtons), Bytes(MAX_TRACKED_PADS * 32, 1));
}

TEST_F(ConfigModel, CopyResultHandsOutTheCommittedTableAndTheMap) {
    CConfig config(&input);
    config.SetDefaults();
    config.CommitTable();
    config.workingTable.setting[0].slot[0] = KeyAssign{-1, 44}; // a capture
    config.CommitTable();
    config.workingTable.setting[0].slot[1] = KeyAssign{1, 2}; // a capture after the commit
    config.playerMap = PlayerSettingMap{{4, 3, 2, 1, 0}};

    KeyAssignTable tableOut = FilledWith(0xEE);
    PlayerSettingMap mapOut;
    std::memset(&mapOut, 0xEE, sizeof(mapOut));
    config.CopyResult(&tableOut, &mapOut);

    EXPECT_EQ(BytesOf(tableOut), BytesOf(config.committedTable));
    EXPECT_EQ(tableOut.setting[0].slot[0].code, 44);
    EXPECT_EQ(tableOut.setting[0].slot[1].code, 208);
    EXPECT_EQ(BytesOf(mapOut), (Bytes{4, 3, 2, 1, 0}));
}

TEST_F(ConfigModel, SetDefaultsDoesNotReachTheCommittedTable) {
    CConfig config(&input);
    config.workingTable.setting[6].slot[6] = KeyAssign{3, 9};
    config.CommitTable();
    config.SetDefaults();

    KeyAssignTable tableOut;
    PlayerSettingMap mapOut;
    config.CopyResult(&tableOut, &mapOut);
    EXPECT_EQ(tableOut.setting[6].slot[6].device, 3);
    EXPECT_EQ(tableOut.setting[0].slot[0].device, KEYASSIGN_UNDEF);
}

} // namespace
