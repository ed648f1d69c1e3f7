// A game's WM_DEVICECHANGE call: the input system rebuilt with the pads attached now, and the
// game's table moved after them; held while the dialog is open and applied to the table the
// dialog hands out.
#include "tests/keyconfig/entry_fixture.h"

#include "keyconfig/pad_identity.h"
#include "keyconfig/pads/pad_device_change.h"
#include "keyconfig/player_input.h"
#include "keyconfig/run_key_config_dialog.h"

namespace {

namespace driver = platform::driver;
using platform::driver::DiMethod;

const GUID STICK = {0x0B, 0x7E57, 0x4D1B, {0xA0, 0xB1, 0, 0, 0, 0, 0, 0}};

class DeviceChange : public KeyConfigEntryTest {
protected:
    // A pad of the default model and a stick, in that order; setting 3 follows the pad and
    // setting 4 the stick.
    void SetUp() override {
        KeyConfigEntryTest::SetUp();
        AppState.hMainWnd = reinterpret_cast<HWND>(0x1234); // the rebuild reads in the foreground
        pad = driver::AddPad();
        stick = driver::AddPad();
        driver::SetPadProduct(stick, STICK, "Arcade Stick");
    }

    int16_t PadOf(const KeyAssignTable& table, int setting) const {
        return table.setting[setting].slot[0].device;
    }

    int pad = -1;
    int stick = -1;

    // A game's device changes and what it reads after them, with AppState.hMainWnd = window:
    // each rebuild sets every device to `cooperation`, shows no warning, and leaves devices that
    // the game, the next change and the dialog read without rebuilding them again.
    void PlayDeviceChanges(HWND window, const std::string& cooperation) {
        driver::StartRecording();
        AppState.hMainWnd = window;
        ASSERT_TRUE(input.Create(nullptr));
        KeyAssignTable table = DefaultTable();
        PlayerSettingMap map = {{0, 1, 2, 3, 4}};
        TablePads pads = {};
        int added = driver::AddPad();
        driver::ClearDiCalls();

        EXPECT_TRUE(RebuildInputAfterDeviceChange(&input, &table, &pads));
        std::vector<std::string> expected;
        for (const char* device : {"keyboard", "pad 0", "pad 1", "pad 2"})
            expected.push_back(std::string(device) + ": SetCooperativeLevel(" + cooperation + ")");
        EXPECT_EQ(driver::DiCallTexts(DiMethod::SetCooperativeLevel), expected);
        ASSERT_EQ(input.GetPadCount(), 3u);

        driver::ClearDiCalls();
        CPlayerInput players;
        driver::SetKeyboardKey(DIK_UP, true); // player 1's Up by default
        for (int frame = 0; frame < 3; ++frame)
            ASSERT_TRUE(players.Update(&table, &map, &input));
        EXPECT_TRUE(players.IsHeld(0, KEYSLOT_UP));
        EXPECT_TRUE(driver::DiCallTexts(DiMethod::DirectInputCreateEx).empty())
            << "no read rebuilds";
        driver::SetKeyboardKey(DIK_UP, false);
        driver::SetPadButton(added, 7, true);
        PadState state{};
        input.ReadPad(2, state.dirFlags, state.buttonFlags);
        EXPECT_EQ(state.buttonFlags[7], 1) << "the pad plugged in is read";

        driver::DetachPad(added);
        EXPECT_TRUE(RebuildInputAfterDeviceChange(&input, &table, &pads));
        EXPECT_EQ(input.GetPadCount(), 2u);

        scenario.Focus(IDC_ASSIGN_UP)
            .TapKey(DIK_U)
            .Check([](const CDialogView& dialog) { EXPECT_EQ(Label(dialog, 0), "U"); })
            .Click(IDB_CANCEL);
        scenario.Run([&] { RunKeyConfigDialog(&tableOut, &mapOut, nullptr, &input, &pads); });
        EXPECT_EQ(driver::DiCallTexts(DiMethod::DirectInputCreateEx).size(), 1u)
            << "only the second change rebuilt";
        EXPECT_TRUE(driver::MessageBoxesShown().empty());
    }
};

TEST_F(DeviceChange, APadUnpluggedAndPluggedInAgainGetsItsBindingsBack) {
    ASSERT_TRUE(input.Create(nullptr));
    KeyAssignTable table = DefaultTable(); // settings 3, 4, 5 on pads 1, 2, 3
    TablePads pads = {};                   // unknown: the pads present before the rebuild

    driver::DetachPad(pad);
    EXPECT_TRUE(RebuildInputAfterDeviceChange(&input, &table, &pads));
    EXPECT_EQ(input.GetPadCount(), 1u);
    EXPECT_EQ(PadOf(table, 3), 0) << "the stick is the first pad now";
    EXPECT_EQ(PadOf(table, 2), 1) << "the pad's bindings wait past it";
    EXPECT_EQ(PadOf(table, 4), 2) << "pad 3 was never there: kept by its index";

    // Plugged in again, under another instance GUID as under Wine, and a new pad with it.
    driver::SetPadInstance(pad, GUID{0xFEED, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}}, "Virtual Pad 1");
    driver::AttachPad(pad);
    int added = driver::AddPad(); // enumerated last
    EXPECT_TRUE(RebuildInputAfterDeviceChange(&input, &table, &pads));
    EXPECT_EQ(input.GetPadCount(), 3u);
    EXPECT_EQ(PadOf(table, 2), 0);
    EXPECT_EQ(PadOf(table, 3), 1);
    EXPECT_EQ(PadOf(table, 4), 2);

    driver::SetPadButton(added, 7, true);
    PadState state{};
    input.ReadPad(2, state.dirFlags, state.buttonFlags);
    EXPECT_EQ(state.buttonFlags[7], 1) << "the pad plugged in is read";
}

TEST_F(DeviceChange, WhileTheDialogIsOpenTheChangeWaitsForItsEnd) {
    KeyAssignTable gameTable = DefaultTable();
    scenario
        .Do([&] {
            driver::DetachPad(pad);
            EXPECT_FALSE(RebuildInputAfterDeviceChange(&input, &gameTable));
            EXPECT_EQ(input.GetPadCount(), 2u) << "no rebuild under the dialog";
            EXPECT_EQ(pCConfig->trackedPadCount, 2u);
        })
        .Click(IDB_CANCEL);
    RunEntry();
    EXPECT_EQ(input.GetPadCount(), 1u) << "rebuilt once the dialog ended";
    EXPECT_TRUE(SameTable(gameTable, DefaultTable())) << "the held call left it alone";
    EXPECT_EQ(PadOf(tableOut, 3), 0) << "the stick first";
    EXPECT_EQ(PadOf(tableOut, 2), 1);
    EXPECT_TRUE(driver::MessageBoxesShown().empty());
}

// The short form with a result hands out how the player left and, like RunKeyConfigDialog's,
// applies the change the short forms' shared pads held while it ran.
TEST_F(DeviceChange, TheShortFormWithAResultAppliesTheChangeHeldInTheSharedPads) {
    KeyAssignTable gameTable = DefaultTable();
    ASSERT_TRUE(input.Create(nullptr));
    scenario
        .Do([&] {
            driver::DetachPad(pad);
            EXPECT_FALSE(RebuildInputAfterDeviceChange(&input, &gameTable));
        })
        .Click(IDB_OK);
    KeyConfigDialogResult result = KEYCONFIG_DIALOG_NOT_SHOWN;
    scenario.Run(
        [&] { result = RunKeyConfigDialogWithResult(&tableOut, &mapOut, nullptr, &input); });
    EXPECT_EQ(result, KEYCONFIG_DIALOG_OK_SAVED);
    EXPECT_EQ(input.GetPadCount(), 1u) << "rebuilt once the dialog ended";
    EXPECT_EQ(PadOf(tableOut, 3), 0) << "the stick first";
    EXPECT_EQ(PadOf(tableOut, 2), 1);
    EXPECT_FALSE(SharedTablePads()->bChangeHeld);
    EXPECT_EQ(RunKeyConfigDialogWithResult(&tableOut, nullptr, nullptr, &input),
              KEYCONFIG_DIALOG_NOT_SHOWN);
}

TEST_F(DeviceChange, TheGamesOwnPadsHoldTheChangeForTheDialogGivenThem) {
    ASSERT_TRUE(input.Create(nullptr));
    KeyAssignTable gameTable = DefaultTable();
    TablePads pads = {};
    const bool bSharedHeld = SharedTablePads()->bChangeHeld;
    const uint32_t sharedCount = SharedTablePads()->list.count;
    scenario
        .Do([&] {
            driver::DetachPad(pad);
            EXPECT_FALSE(RebuildInputAfterDeviceChange(&input, &gameTable, &pads));
            EXPECT_TRUE(pads.bChangeHeld);
        })
        .Click(IDB_CANCEL);
    scenario.Run([&] { RunKeyConfigDialog(&tableOut, &mapOut, nullptr, &input, &pads); });
    EXPECT_EQ(input.GetPadCount(), 1u) << "rebuilt once the dialog ended";
    EXPECT_EQ(PadOf(tableOut, 3), 0) << "the stick first";
    EXPECT_EQ(PadOf(tableOut, 2), 1);
    EXPECT_TRUE(pads.bKnown);
    EXPECT_FALSE(pads.bChangeHeld);
    ASSERT_EQ(pads.list.count, 2u) << "the stick, then the pad that waits";
    EXPECT_EQ(pads.list.entry[0].identity.productGuid, STICK);
    EXPECT_EQ(pads.list.entry[1].index, 1);
    EXPECT_EQ(SharedTablePads()->bChangeHeld, bSharedHeld) << "the short forms' pads left alone";
    EXPECT_EQ(SharedTablePads()->list.count, sharedCount);
}

TEST_F(DeviceChange, WithAMainWindowTheDevicesReadInTheForeground) {
    PlayDeviceChanges(reinterpret_cast<HWND>(0x1234),
                      "0x1234, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND");
}

// DirectInput grants the foreground mode only with a window: without a main window the
// devices are made again in the background, as at start-up, instead of failing and leaving
// no keyboard.
TEST_F(DeviceChange, WithoutAMainWindowTheDevicesGoOnInTheBackground) {
    PlayDeviceChanges(nullptr, "null, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND");
}

TEST_F(DeviceChange, ANullArgumentDoesNothing) {
    ASSERT_TRUE(input.Create(nullptr));
    KeyAssignTable table = DefaultTable();
    TablePads pads = {};
    driver::DetachPad(pad);
    EXPECT_FALSE(RebuildInputAfterDeviceChange(nullptr, &table, &pads));
    EXPECT_FALSE(RebuildInputAfterDeviceChange(&input, nullptr, &pads));
    EXPECT_FALSE(RebuildInputAfterDeviceChange(&input, &table, nullptr));
    EXPECT_EQ(input.GetPadCount(), 2u);
    EXPECT_TRUE(SameTable(table, DefaultTable()));
    EXPECT_FALSE(pads.bKnown);
}

} // namespace
