// The key-configuration dialog as it opens, and its procedure's guard.
#include "keyconfig/dialog/config_dialog.h"
#include "tests/keyconfig/entry_fixture.h"

namespace {

using ConfigDialogStartup = KeyConfigEntryTest;

const std::vector<std::string> kSettingNames = {"設定１", "設定２", "設定３", "設定４", "設定５",
                                                "設定６", "設定７", "設定８", "設定９"};

TEST_F(ConfigDialogStartup, OpensWithNineTabsFiveCombosSettingZeroAndOkFocused) {
    platform::driver::StartRecording();
    scenario
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(dialog.Caption(), "VQ キーコンフィグ");
            EXPECT_EQ(dialog.Items(IDC_SETTING_TAB), kSettingNames);
            EXPECT_EQ(dialog.Selection(IDC_SETTING_TAB), 0);
            for (int p = 0; p < PLAYER_COUNT; ++p) {
                EXPECT_EQ(dialog.Items(IDC_PLAYER1_COMBO + p), kSettingNames);
                EXPECT_EQ(dialog.Selection(IDC_PLAYER1_COMBO + p), p);
            }
            const char* const setting0[SLOT_COUNT] = {"↑", "↓", "←", "→", "A", "S", "D", "K"};
            for (int k = 0; k < SLOT_COUNT; ++k)
                EXPECT_EQ(Label(dialog, k), setting0[k]) << "slot " << k;
            EXPECT_EQ(dialog.FocusId(), IDB_OK);
            EXPECT_EQ(dialog.DefaultButtonId(), IDB_OK);
        })
        .Ticks(1)
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(dialog.BigIcon(), LoadIconA(AppState.hInstance, MAKEINTRESOURCEA(IDI_APP)));
        })
        .Click(IDB_CANCEL);
    RunEntry();
    const auto& traces = platform::driver::DebugTraces();
    EXPECT_NE(std::find(traces.begin(), traces.end(), "ダイアログボックスの初期化完了\n"),
              traces.end());
}

TEST_F(ConfigDialogStartup, NothingIsStoredUntilAnEditBoxHasTheFocus) {
    scenario.TapKey(DIK_Z)
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(Label(dialog, 0), "↑");
            EXPECT_EQ(WorkingSlot(0, 0), (KeyAssign{-1, DIK_UP}));
            EXPECT_EQ(dialog.FocusId(), IDB_OK);
        })
        .Click(IDB_CANCEL);
    RunEntry();
}

TEST_F(ConfigDialogStartup, ChoosingATabShowsThatSettingAndCapturesIntoIt) {
    scenario.ChooseTab(3)
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(Label(dialog, 0), "PAD2:↑");
            EXPECT_EQ(Label(dialog, 7), "PAD2:Btn[4]");
            EXPECT_EQ(pCConfig->currentSetting, 3);
        })
        .Focus(IDC_ASSIGN_BTN1)
        .TapKey(DIK_Q)
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(Label(dialog, 4), "Q");
            EXPECT_EQ(WorkingSlot(3, 4), (KeyAssign{-1, DIK_Q}));
            EXPECT_EQ(WorkingSlot(0, 4), (KeyAssign{-1, DIK_A}));
        })
        .Click(IDB_CANCEL);
    RunEntry();
}

TEST_F(ConfigDialogStartup, ResetShowsTheDefaultsOfTheSettingOnScreenAndKeepsTheCombos) {
    scenario.ChooseTab(1)
        .Focus(IDC_ASSIGN_UP)
        .TapKey(DIK_W)
        .ChooseComboItem(IDC_PLAYER2_COMBO, 7)
        .Click(IDB_INIT)
        .Check([](const CDialogView& dialog) {
            EXPECT_TRUE(dialog.IsOpen());
            EXPECT_EQ(Label(dialog, 0), "Num 8");
            EXPECT_EQ(pCConfig->currentSetting, 1);
            EXPECT_EQ(dialog.Selection(IDC_PLAYER2_COMBO), 7);
        })
        .Click(IDB_CANCEL);
    RunEntry();
}

// With no model the procedure ends the dialog at its first message, whatever it is.
TEST_F(ConfigDialogStartup, WithoutAModelTheDialogEndsWith1019) {
    platform::driver::StartRecording();
    pCConfig = nullptr;
    INT_PTR result = scenario.RunDialog(IDD_KEYCONFIG, ConfigDialogBox);
    EXPECT_EQ(result, IDB_CANCEL);
    const auto& traces = platform::driver::DebugTraces();
    ASSERT_FALSE(traces.empty());
    EXPECT_EQ(traces.front(),
              "危険：pCConfigがNULLです！\nConfigDialogBoxをIDB_CANCELで強制終了します...");
    EXPECT_FALSE(std::filesystem::exists("config.sav"));
}

// Commands act on the control id alone, whatever the notification code and lParam.
TEST_F(ConfigDialogStartup, OkCommandWithAnyNotificationSavesAndCloses) {
    scenario.Do([] {
        HWND hDlg = pCConfig->hDlg;
        PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDB_OK, 0x1234), 0x55);
    });
    RunEntry();
    EXPECT_TRUE(std::filesystem::exists("config.sav"));
    EXPECT_EQ(pCConfig, nullptr);
}

// The capture timer starts after the start-up work: a key pressed while the load warning is
// up is first seen by the pass after it, and stored when an edit box has the focus then.
TEST_F(ConfigDialogStartup, NoPassRunsBeforeTheStartUpWorkIsDone) {
    std::ofstream("config.sav") << "not a key configuration";
    scenario.Do([] { platform::driver::SetKeyboardKey(DIK_K, true); })
        .Ticks(3)
        .AnswerMessageBox(IDOK)
        .Focus(IDC_ASSIGN_UP)
        .Ticks(1)
        .Check([](const CDialogView& dialog) { EXPECT_EQ(Label(dialog, 0), "K"); })
        .Click(IDB_CANCEL);
    RunEntry();
}

// A load that fails applies the defaults itself, whatever the model held before (here a
// model the entry did not prepare: every slot unassigned, the players on setting 8).
TEST_F(ConfigDialogStartup, AFailedLoadAppliesTheDefaults) {
    std::ofstream("config.sav") << "not a key configuration";
    CConfig model(&input);
    model.playerMap = PlayerSettingMap{{8, 8, 8, 8, 8}};
    pCConfig = &model;
    scenario.AnswerMessageBox(IDOK)
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(Label(dialog, 0), "↑");
            EXPECT_EQ(dialog.Selection(IDC_PLAYER2_COMBO), 1);
        })
        .Click(IDB_CANCEL);
    scenario.RunDialog(IDD_KEYCONFIG, ConfigDialogBox);
    pCConfig = nullptr;
    EXPECT_TRUE(SameTable(model.committedTable, DefaultTable()));
}

// OK, Cancel, Esc and the close box all end the dialog with 1.
TEST_F(ConfigDialogStartup, EveryWayToEndTheDialogGivesResult1) {
    struct {
        const char* story;
        std::function<void(CScenario&)> end;
    } ways[] = {
        {"OK", [](CScenario& s) { s.Click(IDB_OK); }},
        {"Cancel", [](CScenario& s) { s.Click(IDB_CANCEL); }},
        {"Esc", [](CScenario& s) { s.PressKey(DIK_ESCAPE, SeenFirstBy::DialogManager); }},
        {"the close box", [](CScenario& s) { s.CloseBox(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.story);
        CConfig model(&input);
        pCConfig = &model;
        CScenario ending;
        way.end(ending);
        EXPECT_EQ(ending.RunDialog(IDD_KEYCONFIG, ConfigDialogBox), 1);
        pCConfig = nullptr;
    }
}

// What the procedure answers for each message, asked directly while the dialog is open.
TEST_F(ConfigDialogStartup, TheProcedureAnswersAsADialogProcedure) {
    scenario
        .Check([](const CDialogView& dialog) {
            HWND hDlg = dialog.Handle();
            NMHDR tabChange = {GetDlgItem(hDlg, IDC_SETTING_TAB), IDC_SETTING_TAB,
                               UINT(TCN_SELCHANGE)};
            NMHDR otherNote = {GetDlgItem(hDlg, IDC_SETTING_TAB), IDC_SETTING_TAB,
                               UINT(TCN_SELCHANGING)};
            struct {
                const char* story;
                UINT message;
                WPARAM wParam;
                const NMHDR* pNote;
                INT_PTR answer;
            } cases[] = {
                {"the reset button", WM_COMMAND, MAKEWPARAM(IDB_INIT, BN_CLICKED), nullptr, FALSE},
                {"a combo box change", WM_COMMAND, MAKEWPARAM(IDC_PLAYER2_COMBO, CBN_SELCHANGE),
                 nullptr, FALSE},
                {"another notification", WM_NOTIFY, IDC_SETTING_TAB, &otherNote, FALSE},
                {"a timer tick", WM_TIMER, IDT_CAPTURE, nullptr, FALSE},
                {"a message it does not handle", WM_SETFONT, 0, nullptr, FALSE},
                {"a tab change", WM_NOTIFY, IDC_SETTING_TAB, &tabChange, FALSE},
            };
            // A program selection sends no notification: the setting on screen changes only
            // when the procedure is told of a tab change.
            SendMessageA(GetDlgItem(hDlg, IDC_SETTING_TAB), TCM_SETCURSEL, 3, 0);
            for (const auto& c : cases) {
                EXPECT_EQ(
                    ConfigDialogBox(hDlg, c.message, c.wParam, reinterpret_cast<LPARAM>(c.pNote)),
                    c.answer)
                    << c.story;
                EXPECT_EQ(pCConfig->currentSetting, c.pNote == &tabChange ? 3 : 0) << c.story;
            }
        })
        .Click(IDB_CANCEL);
    RunEntry();
}

// WM_DESTROY stops the capture timer: a key pressed afterwards into the focused slot is not
// stored.
TEST_F(ConfigDialogStartup, DestroyingTheDialogStopsTheCapture) {
    scenario.Focus(IDC_ASSIGN_UP)
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(ConfigDialogBox(dialog.Handle(), WM_DESTROY, 0, 0), TRUE);
        })
        .TapKey(DIK_Z)
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(WorkingSlot(0, 0), (KeyAssign{-1, DIK_UP}));
            EXPECT_EQ(dialog.FocusId(), IDC_ASSIGN_UP);
        })
        .Click(IDB_CANCEL);
    RunEntry();
}

} // namespace
