// What the caller of the entry receives for each way the dialog can end.
#include "keyconfig/saved/config_image.h"
#include "tests/keyconfig/entry_fixture.h"
#include "tests/keyconfig/keyconfig_dialog_fixture.h"
#include "platform/kernel/kernel_driver.h"

namespace {

using EntryOutcomes = KeyConfigEntryTest;

// A saved file whose setting 0 slot Up holds key X and whose players use 8, 7, 6, 5, 4.
void WriteSavedFile() {
    CInput none;
    CConfig model(&none);
    model.SetDefaults();
    model.workingTable.setting[0].slot[0] = KeyAssign{-1, DIK_X};
    PlayerSettingMap map = {{8, 7, 6, 5, 4}};
    uint8_t image[CONFIG_FILE_SIZE];
    EncodeConfigImage(model.workingTable, map, image);
    std::ofstream("config.sav", std::ios::binary)
        .write(reinterpret_cast<const char*>(image), sizeof image);
}

TEST_F(EntryOutcomes, CancelWithoutAFileHandsOutTheDefaults) {
    scenario.Click(IDB_CANCEL);
    RunEntry();
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&tableOut);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFF);
    EXPECT_EQ(bytes[2], 0xC8);
    EXPECT_EQ(bytes[3], 0x00);
    EXPECT_TRUE(SameTable(tableOut, DefaultTable()));
    EXPECT_EQ(MapBytes(mapOut), "0 1 2 3 4");
    EXPECT_FALSE(std::filesystem::exists("config.sav"));
    EXPECT_EQ(pCConfig, nullptr);
}

TEST_F(EntryOutcomes, CancelHandsOutTheSavedFileAndLosesTheCaptures) {
    WriteSavedFile();
    scenario
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(Label(dialog, 0), "X");
            EXPECT_EQ(dialog.Selection(IDC_PLAYER1_COMBO), 8);
        })
        .Focus(IDC_ASSIGN_DOWN)
        .TapKey(DIK_V)
        .ChooseComboItem(IDC_PLAYER2_COMBO, 0) // counts only at OK
        .Check([](const CDialogView&) { EXPECT_EQ(MapBytes(pCConfig->playerMap), "8 7 6 5 4"); })
        .CloseBox();
    RunEntry();
    EXPECT_EQ(tableOut.setting[0].slot[0], (KeyAssign{-1, DIK_X}));
    EXPECT_EQ(tableOut.setting[0].slot[1], (KeyAssign{-1, DIK_DOWN}));
    EXPECT_EQ(MapBytes(mapOut), "8 7 6 5 4");
}

TEST_F(EntryOutcomes, OkHandsOutTheWorkingTableAndTheComboSelections) {
    scenario.Focus(IDC_ASSIGN_UP).TapKey(DIK_Z).ChooseComboItem(IDC_PLAYER3_COMBO, 6).Click(IDB_OK);
    RunEntry();
    EXPECT_EQ(tableOut.setting[0].slot[0], (KeyAssign{-1, DIK_Z}));
    EXPECT_EQ(MapBytes(mapOut), "0 1 6 3 4");
    std::ifstream in("config.sav", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), CONFIG_FILE_SIZE);
    EXPECT_EQ(uint8_t(bytes[17]), DIK_Z);
    EXPECT_EQ(bytes[305], 6);
}

TEST_F(EntryOutcomes, OkWhoseSaveFailsHandsOutTheTableInEffectAndTheCombos) {
    WriteSavedFile();
    ASSERT_TRUE(SetFileAttributesA("config.sav", FILE_ATTRIBUTE_READONLY));
    scenario.Focus(IDC_ASSIGN_UP)
        .TapKey(DIK_Z)
        .ChooseComboItem(IDC_PLAYER1_COMBO, 2)
        .Click(IDB_OK)
        .Check([](const CDialogView&) {
            EXPECT_EQ(platform::driver::OpenMessageBoxText(), "ファイルの保存に失敗しました。");
        })
        .AnswerMessageBox(IDOK);
    RunEntry();
    EXPECT_EQ(tableOut.setting[0].slot[0], (KeyAssign{-1, DIK_X}));
    EXPECT_EQ(MapBytes(mapOut), "2 7 6 5 4");
    ASSERT_EQ(platform::driver::MessageBoxesShown().size(), 1u); // the file could not be opened
    EXPECT_EQ(platform::driver::MessageBoxesShown()[0].type, UINT(MB_ICONWARNING));
}

TEST_F(EntryOutcomes, ResetThenCancelKeepsTheTableInEffectButResetsTheMap) {
    WriteSavedFile();
    scenario.Click(IDB_INIT).Click(IDB_CANCEL);
    RunEntry();
    EXPECT_EQ(tableOut.setting[0].slot[0], (KeyAssign{-1, DIK_X}));
    EXPECT_EQ(MapBytes(mapOut), "0 1 2 3 4");
}

TEST_F(EntryOutcomes, ResetThenOkSavesTheDefaultsWithTheComboSelections) {
    WriteSavedFile();
    scenario.Click(IDB_INIT).Click(IDB_OK);
    RunEntry();
    EXPECT_TRUE(SameTable(tableOut, DefaultTable()));
    EXPECT_EQ(MapBytes(mapOut), "8 7 6 5 4"); // the combo boxes kept the loaded selections
}

// A damaged file: the warning, the file deleted, the defaults shown and handed out.
TEST_F(EntryOutcomes, ADamagedFileIsReportedDeletedAndTheDefaultsApply) {
    std::ofstream("config.sav") << "not a key configuration";
    scenario
        .Check([](const CDialogView&) {
            EXPECT_EQ(platform::driver::OpenMessageBoxText(), "予期しないファイル形式です。");
        })
        .AnswerMessageBox(IDOK)
        .Check([](const CDialogView& dialog) { EXPECT_EQ(Label(dialog, 0), "↑"); })
        .Click(IDB_CANCEL);
    RunEntry();
    ASSERT_EQ(platform::driver::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(platform::driver::MessageBoxesShown()[0].text, "予期しないファイル形式です。");
    EXPECT_FALSE(std::filesystem::exists("config.sav"));
    EXPECT_TRUE(SameTable(tableOut, DefaultTable()));
}

// A save whose write fails shows its warning inside the OK handler; timer ticks go on while
// it is up, and the dialog still closes.
TEST_F(EntryOutcomes, AFailedWriteWarnsAndTheDialogStillCloses) {
    WithPads(1);
    scenario.Do([] { platform::driver::FailNthWrite(2); })
        .Click(IDB_OK)
        .SetPadButton(0, 0, true) // button 1 while the box is up: no second save
        .Ticks(5)
        .Check([](const CDialogView&) {
            EXPECT_EQ(platform::driver::OpenMessageBoxText(), "ファイルの保存に失敗しました。");
        })
        .AnswerMessageBox(IDOK);
    RunEntry();
    EXPECT_EQ(platform::driver::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(platform::driver::WriteFileRequests().size(), 2u);
    EXPECT_TRUE(SameTable(tableOut, DefaultTable()));
}

// Called from another dialog, the entry gives its dialog that window as the owner.
TEST_F(EntryOutcomes, TheParentWindowOwnsTheDialog) {
    HWND hParent = nullptr;
    HWND hOwner = nullptr;
    scenario.Check([&](const CDialogView& dialog) { hOwner = GetParent(dialog.Handle()); })
        .Click(IDB_CANCEL);
    input.Create(nullptr);
    KeyConfigDialogRunner outer;
    scenario.Run([&] {
        EXPECT_TRUE(outer.Run([&](HWND hDlg) {
            hParent = hDlg;
            RunKeyConfigDialog(&tableOut, &mapOut, hDlg, &input);
        }));
    });
    ASSERT_NE(hParent, nullptr);
    EXPECT_EQ(hOwner, hParent);
    EXPECT_TRUE(SameTable(tableOut, DefaultTable()));
}

TEST_F(EntryOutcomes, TheInputSystemIsStillUsableAfterTheEntry) {
    WithPads(1);
    scenario.Click(IDB_CANCEL);
    RunEntry();
    EXPECT_EQ(pCConfig, nullptr);
    platform::driver::SetKeyboardKey(DIK_P, true);
    KeyboardState keys = {};
    input.ReadKeyboard(keys);
    EXPECT_TRUE(keys[DIK_P] & 0x80);
    EXPECT_EQ(input.GetPadCount(), 1u);
}

} // namespace
