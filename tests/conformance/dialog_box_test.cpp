// DialogBoxParamA and EndDialog on the IDD_KEYCONFIG template: creation, the first focus,
// results, and a missing template.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "tests/conformance/dialog_runner.h"
#include "res/resource.h"

namespace {

using conformance::DialogLog;
using conformance::DialogScript;
using conformance::FocusId;
using conformance::RunKeyConfigTemplate;

const int kControlIds[] = {IDB_OK,
                           IDB_CANCEL,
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
                           IDB_INIT};

TEST(DialogBoxes, MissingTemplateFailsWithTheLastError) {
    SetLastError(0);
    INT_PTR result = DialogBoxParamA(nullptr, MAKEINTRESOURCEA(4321), nullptr, nullptr, 0);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_RESOURCE_NAME_NOT_FOUND));
}

TEST(DialogBoxes, ControlsExistAtInitAndTheFontComesFirst) {
    DialogScript script;
    bool allThere = true;
    HWND firstTabStop = nullptr;
    script.onInit = [&](HWND hDlg) {
        for (int id : kControlIds)
            allThere = allThere && GetDlgItem(hDlg, id) != nullptr;
        firstTabStop = GetNextDlgTabItem(hDlg, nullptr, FALSE);
        return TRUE;
    };
    DialogLog log;
    EXPECT_EQ(RunKeyConfigTemplate(script, log), conformance::kStepsDone);
    EXPECT_TRUE(allThere);
    EXPECT_EQ(log.lifecycle, (std::vector<UINT>{WM_SETFONT, WM_INITDIALOG, WM_DESTROY}));
    EXPECT_NE(firstTabStop, nullptr);
}

TEST(DialogBoxes, InitReturningTrueFocusesTheFirstTabStop) {
    DialogScript script;
    int focused = -1;
    script.steps = {[&](HWND) { focused = FocusId(); }};
    DialogLog log;
    RunKeyConfigTemplate(script, log);
    EXPECT_EQ(focused, IDB_OK);
}

TEST(DialogBoxes, InitReturningFalseKeepsTheFocusItSet) {
    DialogScript script;
    script.onInit = [](HWND hDlg) {
        SetFocus(GetDlgItem(hDlg, IDC_ASSIGN_LEFT));
        return FALSE;
    };
    int focused = -1;
    script.steps = {[&](HWND) { focused = FocusId(); }};
    DialogLog log;
    RunKeyConfigTemplate(script, log);
    EXPECT_EQ(focused, IDC_ASSIGN_LEFT);
}

TEST(DialogBoxes, EndDialogDuringInitReturnsItsResultAndDestroysTheWindow) {
    DialogScript script;
    HWND dialog = nullptr;
    script.onInit = [&](HWND hDlg) {
        dialog = hDlg;
        EndDialog(hDlg, 1019);
        return TRUE;
    };
    bool stepRan = false;
    script.steps = {[&](HWND) { stepRan = true; }};
    DialogLog log;
    EXPECT_EQ(RunKeyConfigTemplate(script, log), 1019);
    EXPECT_FALSE(stepRan);
    EXPECT_EQ(log.lifecycle.back(), UINT(WM_DESTROY));
    EXPECT_FALSE(IsWindow(dialog));
}

TEST(DialogBoxes, EndDialogFromATickReturnsItsResult) {
    DialogScript script;
    script.steps = {[](HWND) {}, [](HWND hDlg) { EndDialog(hDlg, 5); }};
    DialogLog log;
    EXPECT_EQ(RunKeyConfigTemplate(script, log), 5);
}

// Right after EndDialog, in the same handler, none of the dialog's controls has the focus.
TEST(DialogBoxes, EndDialogTakesTheFocusOffTheDialogsControls) {
    for (int focusedId : {IDB_OK, IDC_ASSIGN_UP, IDC_PLAYER1_COMBO}) {
        SCOPED_TRACE(focusedId);
        DialogScript script;
        int focusBefore = -1;
        int focusAfter = -1;
        bool focusInDialog = true;
        script.steps = {[&](HWND hDlg) { SetFocus(GetDlgItem(hDlg, focusedId)); },
                        [&](HWND hDlg) {
                            focusBefore = FocusId();
                            EndDialog(hDlg, 6);
                            focusAfter = FocusId();
                            HWND hFocus = GetFocus();
                            focusInDialog =
                                hFocus != nullptr && (hFocus == hDlg || GetParent(hFocus) == hDlg);
                        }};
        DialogLog log;
        EXPECT_EQ(RunKeyConfigTemplate(script, log), 6);
        EXPECT_EQ(focusBefore, focusedId);
        EXPECT_EQ(focusAfter, 0);
        EXPECT_FALSE(focusInDialog);
    }
}

// EndDialog hides the dialog at once; the window itself lasts until its loop ends.
TEST(DialogBoxes, EndDialogHidesTheDialogAtOnce) {
    DialogScript script;
    bool visibleBefore = false;
    bool visibleAfter = true;
    bool windowAfter = false;
    script.steps = {[&](HWND hDlg) {
        visibleBefore = IsWindowVisible(hDlg) != FALSE;
        EndDialog(hDlg, 6);
        visibleAfter = IsWindowVisible(hDlg) != FALSE;
        windowAfter = IsWindow(hDlg) != FALSE;
    }};
    DialogLog log;
    EXPECT_EQ(RunKeyConfigTemplate(script, log), 6);
    EXPECT_TRUE(visibleBefore);
    EXPECT_FALSE(visibleAfter);
    EXPECT_TRUE(windowAfter);
}

TEST(DialogBoxes, WindowLongsAndParents) {
    DialogScript script;
    script.instance = GetModuleHandleA(nullptr);
    LONG_PTR instance = 0;
    LONG nullWindow = -1;
    DWORD style = 0;
    bool controlParentIsDialog = false;
    script.steps = {[&](HWND hDlg) {
        instance = GetWindowLongPtrA(hDlg, GWLP_HINSTANCE);
        nullWindow = GetWindowLongA(nullptr, GWL_STYLE);
        style = DWORD(GetWindowLongA(hDlg, GWL_STYLE));
        controlParentIsDialog = GetParent(GetDlgItem(hDlg, IDB_OK)) == hDlg;
    }};
    DialogLog log;
    RunKeyConfigTemplate(script, log);
    EXPECT_EQ(instance, reinterpret_cast<LONG_PTR>(GetModuleHandleA(nullptr)));
    EXPECT_EQ(nullWindow, 0);
    EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE),
              DWORD(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE));
    EXPECT_TRUE(controlParentIsDialog);
}

// The capture finds the focused slot from the focused window's id.
TEST(DialogBoxes, EachControlAnswersItsIdAndItsIdFindsIt) {
    DialogScript script;
    script.instance = GetModuleHandleA(nullptr);
    std::vector<int> ids;
    bool allFoundBack = true;
    int nullId = -1;
    script.steps = {[&](HWND hDlg) {
        for (int id : kControlIds) {
            HWND hControl = GetDlgItem(hDlg, id);
            ids.push_back(GetDlgCtrlID(hControl));
            allFoundBack = allFoundBack && GetDlgItem(hDlg, GetDlgCtrlID(hControl)) == hControl;
        }
        nullId = GetDlgCtrlID(nullptr);
    }};
    DialogLog log;
    RunKeyConfigTemplate(script, log);
    EXPECT_EQ(ids, std::vector<int>(std::begin(kControlIds), std::end(kControlIds)));
    EXPECT_TRUE(allFoundBack);
    EXPECT_EQ(nullId, 0);
}

TEST(DialogBoxes, SendIsSynchronousAndPostIsQueued) {
    DialogScript script;
    script.steps = {[&](HWND hDlg) {
                        PostMessageA(hDlg, WM_APP + 1, 0, 0);
                        SendMessageA(hDlg, WM_APP + 2, 0, 0);
                    },
                    [&](HWND) {}};
    DialogLog log;
    RunKeyConfigTemplate(script, log);
    EXPECT_EQ(log.appMessages, (std::vector<UINT>{WM_APP + 2, WM_APP + 1}));
}

} // namespace
