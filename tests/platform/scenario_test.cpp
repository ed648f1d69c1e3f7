// Scenarios in front of the real IDD_KEYCONFIG template with a small test procedure: focus,
// keys (dialog manager and DirectInput), clicks, tabs, combo items, the close box, ticks,
// message boxes inside the dialog, and the failures a scenario reports.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/kernel/kernel_driver.h"
#include "platform/user/user_driver.h"
#include "platform/common/platform_reset.h"
#include "platform/common/recording.h"
#include "platform/testing/scenario.h"
#include "platform/platform.h"
#include "platform/kernel/module_resources.h"
#include "res/resource.h"

namespace {

using platform::driver::CDialogView;
using platform::driver::CScenario;
using platform::driver::SeenFirstBy;

// What the test procedure saw.
struct Seen {
    int ticks = 0;
    std::vector<int> commands; // BN_CLICKED ids
    std::vector<int> comboChanges;
    std::vector<UINT> tabCodes;
    std::vector<int> boxAnswers;
    int ticksAtEnter = -1;      // the tick count when IDOK or IDB_OK arrived
    int ticksAtReturnDown = -1; // the first tick whose keyboard read had Enter down
    UINT boxType = MB_OKCANCEL;
    bool bBoxOwned = false;
};
Seen* pSeen = nullptr;
IDirectInputDevice7A* pKeyboard = nullptr;

bool ReturnIsDown() {
    BYTE keys[256] = {};
    return pKeyboard && pKeyboard->GetDeviceState(sizeof keys, keys) == DI_OK &&
           (keys[DIK_RETURN] & 0x80);
}

// Fills the tabs and combo boxes as the key-configuration dialog does, ticks every 10 ms
// and reads the keyboard on each tick; 初期化 asks a question in a message box; OK, Cancel
// and IDCANCEL end the dialog with their id.
INT_PTR CALLBACK TestProcedure(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    Seen& seen = *pSeen;
    switch (message) {
    case WM_INITDIALOG: {
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        const char* texts[] = {"設定１", "設定２", "設定３", "設定４", "設定５"};
        for (int i = 0; i < 5; ++i) {
            item.pszText = const_cast<char*>(texts[i]);
            SendDlgItemMessageA(hDlg, IDC_SETTING_TAB, TCM_INSERTITEMA, i,
                                reinterpret_cast<LPARAM>(&item));
            for (int p = 0; p < 5; ++p)
                SendDlgItemMessageA(hDlg, IDC_PLAYER1_COMBO + p, CB_INSERTSTRING, i,
                                    reinterpret_cast<LPARAM>(texts[i]));
        }
        SetTimer(hDlg, IDT_CAPTURE, 10, nullptr);
        OutputDebugStringA("初期化完了\n");
        return TRUE;
    }
    case WM_TIMER:
        ++seen.ticks;
        if (seen.ticksAtReturnDown < 0 && ReturnIsDown())
            seen.ticksAtReturnDown = seen.ticks;
        return FALSE;
    case WM_COMMAND:
        if (HIWORD(wParam) == CBN_SELCHANGE)
            seen.comboChanges.push_back(LOWORD(wParam));
        if (HIWORD(wParam) != BN_CLICKED)
            return FALSE;
        seen.commands.push_back(LOWORD(wParam));
        switch (LOWORD(wParam)) {
        case IDOK:
        case IDB_OK:
            seen.ticksAtEnter = seen.ticks;
            [[fallthrough]];
        case IDCANCEL:
        case IDB_CANCEL:
            EndDialog(hDlg, LOWORD(wParam));
            return TRUE;
        case IDB_INIT:
            seen.boxAnswers.push_back(MessageBoxA(seen.bBoxOwned ? hDlg : nullptr,
                                                  "初期化しますか？", "確認", seen.boxType));
            return TRUE;
        }
        return FALSE;
    case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->idFrom == IDC_SETTING_TAB && header->code != UINT(TCN_KEYDOWN))
            seen.tabCodes.push_back(header->code);
        return FALSE;
    }
    case WM_DESTROY:
        KillTimer(hDlg, IDT_CAPTURE);
        return TRUE;
    }
    return FALSE;
}

class ScenarioTest : public testing::Test {
protected:
    void SetUp() override {
        platform::driver::ResetPlatform();
        pSeen = &seen;
        ASSERT_EQ(DirectInputCreateEx(platform::ProgramInstance(), 0x0700, IID_IDirectInput7A,
                                      reinterpret_cast<LPVOID*>(&pDirectInput), nullptr),
                  DI_OK);
        ASSERT_EQ(pDirectInput->CreateDeviceEx(GUID_SysKeyboard, IID_IDirectInputDevice7A,
                                               reinterpret_cast<LPVOID*>(&pKeyboard), nullptr),
                  DI_OK);
        pKeyboard->SetDataFormat(&c_dfDIKeyboard);
        pKeyboard->SetCooperativeLevel(nullptr, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND);
        pKeyboard->Acquire();
    }
    void TearDown() override {
        pKeyboard->Release();
        pKeyboard = nullptr;
        pDirectInput->Release();
        pSeen = nullptr;
    }

    INT_PTR Run() { return scenario.RunDialog(IDD_KEYCONFIG, TestProcedure); }

    // Runs the dialog and returns the failures the scenario reported.
    std::vector<std::string> RunExpectingFailures(INT_PTR& result) {
        testing::TestPartResultArray failures;
        {
            testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &failures);
            result = Run();
        }
        std::vector<std::string> messages;
        for (int i = 0; i < failures.size(); ++i)
            messages.push_back(failures.GetTestPartResult(i).message());
        return messages;
    }

    Seen seen;
    CScenario scenario;
    IDirectInput7A* pDirectInput = nullptr;
};

TEST_F(ScenarioTest, FocusMovesAndTabAndShiftTabFollowTheTemplate) {
    scenario
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(dialog.FocusId(), IDB_OK);
            EXPECT_EQ(dialog.DefaultButtonId(), IDB_OK);
        })
        .Focus(IDC_ASSIGN_UP)
        .PressKey(DIK_TAB)
        .ReleaseKey(DIK_TAB)
        .Check([](const CDialogView& dialog) { EXPECT_EQ(dialog.FocusId(), IDC_ASSIGN_DOWN); })
        .PressKey(DIK_LSHIFT)
        .TapKey(DIK_TAB)
        .TapKey(DIK_TAB)
        .ReleaseKey(DIK_LSHIFT)
        .Check([](const CDialogView& dialog) { EXPECT_EQ(dialog.FocusId(), IDC_SETTING_TAB); })
        .TapKey(DIK_TAB)
        .Check([](const CDialogView& dialog) { EXPECT_EQ(dialog.FocusId(), IDC_ASSIGN_UP); })
        .Click(IDB_CANCEL);
    EXPECT_EQ(Run(), IDB_CANCEL);
}

TEST_F(ScenarioTest, TicksFireTheTenMillisecondTimerExactlyOncePerTick) {
    scenario.Ticks(250)
        .Check([this](const CDialogView&) {
            EXPECT_EQ(seen.ticks, 250);
            EXPECT_EQ(GetTickCount(), 2500u);
        })
        .Click(IDB_OK);
    EXPECT_EQ(Run(), IDB_OK);
}

struct KeyOrderCase {
    const char* name;
    SeenFirstBy first;
    int ticksAtEnter;      // Enter's command arrives after this many ticks
    int ticksAtReturnDown; // the keyboard read first sees Enter at this tick
};

class ScenarioKeyOrder : public ScenarioTest, public testing::WithParamInterface<KeyOrderCase> {};

TEST_P(ScenarioKeyOrder, AKeyReachesBothInTheOrderTheScenarioChooses) {
    scenario.Ticks(3).PressKey(DIK_RETURN, GetParam().first);
    EXPECT_EQ(Run(), IDB_OK);
    EXPECT_EQ(seen.ticksAtEnter, GetParam().ticksAtEnter);
    EXPECT_EQ(seen.ticksAtReturnDown, GetParam().ticksAtReturnDown);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ScenarioKeyOrder,
    testing::Values(KeyOrderCase{"DialogManagerFirst", SeenFirstBy::DialogManager, 3, -1},
                    KeyOrderCase{"DirectInputFirst", SeenFirstBy::DirectInput, 4, 4}),
    [](const testing::TestParamInfo<KeyOrderCase>& info) { return std::string(info.param.name); });

TEST_F(ScenarioTest, EscAndTheCloseBoxAnswerIdCancel) {
    scenario.PressKey(DIK_ESCAPE);
    EXPECT_EQ(Run(), IDCANCEL);
    seen = Seen{};
    CScenario closing;
    closing.Focus(IDC_ASSIGN_BTN1).CloseBox();
    EXPECT_EQ(closing.RunDialog(IDD_KEYCONFIG, TestProcedure), IDCANCEL);
}

TEST_F(ScenarioTest, ChoosingTabsAndComboItemsAsAUserSendsTheNotifications) {
    scenario.ChooseTab(3)
        .ChooseTab(3)
        .ChooseComboItem(IDC_PLAYER2_COMBO, 4)
        .Check([this](const CDialogView& dialog) {
            EXPECT_EQ(dialog.Selection(IDC_SETTING_TAB), 3);
            EXPECT_EQ(dialog.Selection(IDC_PLAYER2_COMBO), 4);
            EXPECT_EQ(dialog.Text(IDC_PLAYER2_COMBO), "設定５");
            EXPECT_EQ(dialog.Items(IDC_SETTING_TAB).size(), 5u);
            EXPECT_EQ(dialog.FocusId(), IDC_PLAYER2_COMBO);
            EXPECT_EQ(seen.tabCodes, (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE}));
            EXPECT_EQ(seen.comboChanges, std::vector<int>{IDC_PLAYER2_COMBO});
        })
        .Focus(IDC_SETTING_TAB)
        .TapKey(DIK_LEFT)
        .Check([](const CDialogView& dialog) { EXPECT_EQ(dialog.Selection(IDC_SETTING_TAB), 2); })
        .Click(IDB_CANCEL);
    Run();
}

TEST_F(ScenarioTest, TheDialogKeepsTickingWhileAMessageBoxWaitsForItsAnswer) {
    int ticksBeforeBox = 0;
    scenario.Ticks(2)
        .Focus(IDC_ASSIGN_UP)
        .Click(IDB_INIT)
        .Do([&] { ticksBeforeBox = seen.ticks; })
        .Ticks(5)
        .Check([&](const CDialogView& dialog) {
            EXPECT_TRUE(platform::driver::MessageBoxIsOpen());
            EXPECT_EQ(platform::driver::OpenMessageBoxText(), "初期化しますか？");
            EXPECT_EQ(seen.ticks, ticksBeforeBox + 5);
            EXPECT_EQ(dialog.FocusId(), 0) << "the box has the focus";
            EXPECT_TRUE(IsWindowEnabled(dialog.Handle())) << "a box without owner";
        })
        .AnswerMessageBox(IDCANCEL)
        .Check([this](const CDialogView& dialog) {
            EXPECT_FALSE(platform::driver::MessageBoxIsOpen());
            EXPECT_EQ(seen.boxAnswers, std::vector<int>{IDCANCEL});
            EXPECT_EQ(dialog.FocusId(), IDB_INIT) << "the focus comes back";
        })
        .Click(IDB_CANCEL);
    EXPECT_EQ(Run(), IDB_CANCEL);
    ASSERT_EQ(platform::driver::MessageBoxesShown().size(), 1u);
    const platform::driver::MessageBoxRecord& box = platform::driver::MessageBoxesShown()[0];
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.caption, "確認");
    EXPECT_EQ(box.type, UINT(MB_OKCANCEL));
    EXPECT_EQ(box.answer, IDCANCEL);
}

TEST_F(ScenarioTest, TheDialogsButtonsStillAnswerWhileAnUnownedBoxIsOpen) {
    scenario.Click(IDB_INIT).Click(IDB_OK).Ticks(1).AnswerMessageBox(IDOK);
    EXPECT_EQ(Run(), IDB_OK);
    EXPECT_EQ(seen.commands, (std::vector<int>{IDB_INIT, IDB_OK}));
}

TEST_F(ScenarioTest, AnOwnedBoxDisablesItsOwnerAndKeysAnswerIt) {
    seen.bBoxOwned = true;
    seen.boxType = MB_YESNO | MB_DEFBUTTON2;
    scenario.Click(IDB_INIT)
        .Click(IDB_CANCEL)    // the disabled dialog takes no clicks
        .PressKey(DIK_ESCAPE) // a box without Cancel ignores Esc
        .Check([this](const CDialogView& dialog) {
            EXPECT_FALSE(IsWindowEnabled(dialog.Handle()));
            EXPECT_TRUE(platform::driver::MessageBoxIsOpen());
            EXPECT_EQ(seen.commands, std::vector<int>{IDB_INIT});
        })
        .PressKey(DIK_RETURN) // the default button: No
        .Check([this](const CDialogView& dialog) {
            EXPECT_TRUE(IsWindowEnabled(dialog.Handle()));
            EXPECT_EQ(seen.boxAnswers, std::vector<int>{IDNO});
        })
        .Click(IDB_CANCEL);
    EXPECT_EQ(Run(), IDB_CANCEL);
    ASSERT_EQ(platform::driver::MessageBoxesShown().size(), 1u);
    EXPECT_NE(platform::driver::MessageBoxesShown()[0].owner, nullptr);
}

TEST_F(ScenarioTest, ChecksReadTracesAndTheCursorCount) {
    platform::driver::StartRecording();
    scenario
        .Check([](const CDialogView& dialog) {
            EXPECT_EQ(platform::driver::DebugTraces(), std::vector<std::string>{"初期化完了\n"});
            EXPECT_EQ(platform::driver::CursorDisplayCount(), 0);
            EXPECT_EQ(dialog.Caption(), "VQ キーコンフィグ");
        })
        .Click(IDB_OK);
    Run();
}

INT_PTR CALLBACK WarnsWhileItOpens(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetDlgItemTextA(hDlg, IDC_ASSIGN_UP, "UNDEF");
        MessageBoxA(nullptr, "予期しないファイル形式です。", nullptr, MB_ICONWARNING);
    }
    return TestProcedure(hDlg, message, wParam, lParam);
}

TEST_F(ScenarioTest, ABoxShownWhileTheDialogOpensComesFirst) {
    scenario
        .Check([](const CDialogView& dialog) {
            EXPECT_TRUE(platform::driver::MessageBoxIsOpen());
            EXPECT_FALSE(dialog.IsOpen()) << "not shown yet";
            EXPECT_EQ(dialog.Text(IDC_ASSIGN_UP), "UNDEF");
        })
        .AnswerMessageBox(IDOK)
        .Check([](const CDialogView& dialog) {
            EXPECT_TRUE(dialog.IsOpen());
            EXPECT_EQ(dialog.FocusId(), IDB_OK);
        })
        .Click(IDB_CANCEL);
    EXPECT_EQ(scenario.RunDialog(IDD_KEYCONFIG, WarnsWhileItOpens), IDB_CANCEL);
}

TEST_F(ScenarioTest, AnUnansweredMessageBoxFailsTheTestAndNothingHangs) {
    scenario.Click(IDB_INIT);
    INT_PTR result = 0;
    std::vector<std::string> failures = RunExpectingFailures(result);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find(u8"did not answer it: \"初期化しますか？\""), std::string::npos)
        << failures[0];
    EXPECT_NE(failures[1].find("still open"), std::string::npos) << failures[1];
    EXPECT_EQ(seen.boxAnswers, std::vector<int>{0});
    EXPECT_EQ(result, -1);
}

TEST_F(ScenarioTest, ADialogLeftOpenFailsTheTest) {
    scenario.Ticks(3);
    INT_PTR result = 0;
    std::vector<std::string> failures = RunExpectingFailures(result);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find(u8"the dialog \"VQ キーコンフィグ\" is still open"),
              std::string::npos)
        << failures[0];
    EXPECT_EQ(result, -1);
}

TEST_F(ScenarioTest, StepsLeftWhenTheDialogEndsFailTheTest) {
    scenario.Click(IDB_OK).Click(IDB_CANCEL);
    INT_PTR result = 0;
    std::vector<std::string> failures = RunExpectingFailures(result);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("ended before scenario step 2 of 2 (Click(1019))"),
              std::string::npos)
        << failures[0];
    EXPECT_EQ(result, IDB_OK);
}

TEST_F(ScenarioTest, AStepOnAMissingControlOrBoxFailsTheTest) {
    scenario.Click(4242).AnswerMessageBox(IDOK).Click(IDB_OK);
    INT_PTR result = 0;
    std::vector<std::string> failures = RunExpectingFailures(result);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("Click(4242): no control 4242"), std::string::npos) << failures[0];
    EXPECT_NE(failures[1].find("no message box is open"), std::string::npos) << failures[1];
    EXPECT_EQ(result, IDB_OK);
}

} // namespace
