// The dialog keyboard interface, driven by key messages posted to the focused control:
// Tab order, skipped controls, the default push button, Esc and Enter.
#include <gtest/gtest.h>

#include "tests/conformance/dialog_runner.h"
#include "res/resource.h"

namespace {

using conformance::DialogLog;
using conformance::DialogScript;
using conformance::FocusId;
using conformance::PostKey;
using conformance::RunKeyConfigTemplate;

bool ShowsDefault(HWND hDlg, int id) {
    return (GetWindowLongA(GetDlgItem(hDlg, id), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

// Presses Tab `count` times, one per tick, and notes where the focus is after each.
std::vector<int> FocusAfterTabs(int count, std::function<INT_PTR(HWND)> onInit = nullptr) {
    DialogScript script;
    script.onInit = onInit;
    std::vector<int> focus;
    script.steps.push_back([](HWND) { PostKey(VK_TAB); });
    for (int i = 0; i < count; ++i)
        script.steps.push_back([&focus, i, count](HWND) {
            focus.push_back(FocusId());
            if (i + 1 < count)
                PostKey(VK_TAB);
        });
    DialogLog log;
    RunKeyConfigTemplate(script, log);
    return focus;
}

TEST(DialogKeys, TabVisitsTheTabStopsInTemplateOrderAndWraps) {
    std::vector<int> expected = {IDB_CANCEL,
                                 IDC_SETTING_TAB,
                                 IDC_ASSIGN_UP,
                                 IDC_ASSIGN_DOWN,
                                 IDC_ASSIGN_LEFT,
                                 IDC_ASSIGN_RIGHT,
                                 IDC_ASSIGN_BTN1,
                                 IDC_ASSIGN_BTN2,
                                 IDC_ASSIGN_BTN3,
                                 IDC_ASSIGN_BTN4,
                                 IDC_PLAYER1_COMBO,
                                 IDC_PLAYER2_COMBO,
                                 IDC_PLAYER3_COMBO,
                                 IDC_PLAYER4_COMBO,
                                 IDC_PLAYER5_COMBO,
                                 IDB_INIT,
                                 IDB_OK};
    EXPECT_EQ(FocusAfterTabs(int(expected.size())), expected);
}

TEST(DialogKeys, TabSkipsDisabledAndHiddenControls) {
    std::vector<int> focus = FocusAfterTabs(1, [](HWND hDlg) {
        EnableWindow(GetDlgItem(hDlg, IDB_CANCEL), FALSE);
        ShowWindow(GetDlgItem(hDlg, IDC_SETTING_TAB), SW_HIDE);
        return TRUE;
    });
    EXPECT_EQ(focus, std::vector<int>{IDC_ASSIGN_UP});
}

TEST(DialogKeys, APushButtonReachedByTabTakesTheDefaultLookUntilTheFocusLeavesTheButtons) {
    DialogScript script;
    bool okAtStart = false, cancelOnCancel = false, okOnCancel = true, okOnTab = false,
         cancelOnTab = true;
    script.steps = {[&](HWND hDlg) {
                        okAtStart = ShowsDefault(hDlg, IDB_OK);
                        PostKey(VK_TAB); // to Cancel
                    },
                    [&](HWND hDlg) {
                        cancelOnCancel = ShowsDefault(hDlg, IDB_CANCEL);
                        okOnCancel = ShowsDefault(hDlg, IDB_OK);
                        PostKey(VK_TAB); // to the tab control
                    },
                    [&](HWND hDlg) {
                        okOnTab = ShowsDefault(hDlg, IDB_OK);
                        cancelOnTab = ShowsDefault(hDlg, IDB_CANCEL);
                    }};
    DialogLog log;
    RunKeyConfigTemplate(script, log);
    EXPECT_TRUE(okAtStart);
    EXPECT_TRUE(cancelOnCancel);
    EXPECT_FALSE(okOnCancel);
    EXPECT_TRUE(okOnTab);
    EXPECT_FALSE(cancelOnTab);
}

struct KeyCase {
    const char* name;
    int focusId; // 0: leave the focus where the dialog manager put it (OK)
    int tabs;    // Tab presses before the key
    UINT key;
    int command;
};

const KeyCase kKeyCases[] = {
    {"EscOnOk", 0, 0, VK_ESCAPE, IDCANCEL},
    {"EscInAnEditBox", IDC_ASSIGN_UP, 0, VK_ESCAPE, IDCANCEL},
    {"EnterOnOk", 0, 0, VK_RETURN, IDB_OK},
    {"EnterInAnEditBoxAnswersTheDefaultButton", IDC_ASSIGN_BTN2, 0, VK_RETURN, IDB_OK},
    {"EnterOnTheTabControlAnswersTheDefaultButton", IDC_SETTING_TAB, 0, VK_RETURN, IDB_OK},
    {"EnterOnCancelReachedByTab", 0, 1, VK_RETURN, IDB_CANCEL},
};

class DialogKeyCommand : public testing::TestWithParam<KeyCase> {};

TEST_P(DialogKeyCommand, SendsTheCommand) {
    const KeyCase& c = GetParam();
    DialogScript script;
    script.onInit = [&](HWND hDlg) {
        if (c.focusId == 0)
            return INT_PTR(TRUE);
        SetFocus(GetDlgItem(hDlg, c.focusId));
        return INT_PTR(FALSE);
    };
    for (int i = 0; i < c.tabs; ++i)
        script.steps.push_back([](HWND) { PostKey(VK_TAB); });
    script.steps.push_back([&](HWND) { PostKey(c.key); });
    script.steps.push_back([](HWND) {});
    DialogLog log;
    RunKeyConfigTemplate(script, log);
    EXPECT_EQ(conformance::CommandIds(log, BN_CLICKED), std::vector<int>{c.command});
}

INSTANTIATE_TEST_SUITE_P(Keys, DialogKeyCommand, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
