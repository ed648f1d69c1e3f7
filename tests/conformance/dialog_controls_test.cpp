// The controls of IDD_KEYCONFIG: texts, classes, buttons, the read-only edit boxes, the
// combo boxes and the tab control.
#include <gtest/gtest.h>

#include <string>

#include "tests/conformance/dialog_runner.h"
#include "res/resource.h"

namespace {

using conformance::DialogLog;
using conformance::DialogScript;
using conformance::PostKey;
using conformance::RunKeyConfigTemplate;

// Runs the dialog with one step that does its work in the dialog.
DialogLog RunOneStep(std::function<void(HWND)> step) {
    DialogScript script;
    script.steps = {step, [](HWND) {}};
    DialogLog log;
    RunKeyConfigTemplate(script, log);
    return log;
}

std::string ItemText(HWND hDlg, int id) {
    char text[64] = "?";
    GetDlgItemTextA(hDlg, id, text, sizeof text);
    return text;
}

std::string ClassName(HWND hDlg, int id) {
    char name[64] = "";
    GetClassNameA(GetDlgItem(hDlg, id), name, sizeof name);
    return name;
}

TEST(DialogControls, TemplateTextsAreShiftJisAndCanBeReplaced) {
    std::string caption, cancel, init, up, replaced;
    RunOneStep([&](HWND hDlg) {
        char text[64] = "";
        GetWindowTextA(hDlg, text, sizeof text);
        caption = text;
        cancel = ItemText(hDlg, IDB_CANCEL);
        init = ItemText(hDlg, IDB_INIT);
        up = ItemText(hDlg, IDC_ASSIGN_UP);
        EXPECT_TRUE(SetDlgItemTextA(hDlg, IDC_ASSIGN_UP, "PAD1:↑"));
        replaced = ItemText(hDlg, IDC_ASSIGN_UP);
    });
    EXPECT_EQ(caption, "VQ キーコンフィグ");
    EXPECT_EQ(cancel, "\xB7\xAC\xDD\xBE\xD9"); // ｷｬﾝｾﾙ, one byte per half-width kana
    EXPECT_EQ(init, "初期化");
    EXPECT_EQ(up, "");
    EXPECT_EQ(replaced, "PAD1:↑");
}

TEST(DialogControls, ClassNames) {
    std::string button, edit, combo, tab;
    RunOneStep([&](HWND hDlg) {
        button = ClassName(hDlg, IDB_OK);
        edit = ClassName(hDlg, IDC_ASSIGN_UP);
        combo = ClassName(hDlg, IDC_PLAYER1_COMBO);
        tab = ClassName(hDlg, IDC_SETTING_TAB);
    });
    EXPECT_EQ(button, "Button");
    EXPECT_EQ(edit, "Edit");
    EXPECT_EQ(combo, "ComboBox");
    EXPECT_EQ(tab, "SysTabControl32");
}

TEST(DialogControls, TypingIntoAReadOnlyEditBoxChangesNothing) {
    DialogScript script;
    script.onInit = [](HWND hDlg) {
        SetDlgItemTextA(hDlg, IDC_ASSIGN_UP, "Z");
        SetFocus(GetDlgItem(hDlg, IDC_ASSIGN_UP));
        return INT_PTR(FALSE);
    };
    std::string text;
    LONG style = 0;
    script.steps = {[](HWND hDlg) {
                        PostMessageA(GetDlgItem(hDlg, IDC_ASSIGN_UP), WM_CHAR, 'x', 1);
                        PostKey(VK_BACK);
                    },
                    [&](HWND hDlg) {
                        text = ItemText(hDlg, IDC_ASSIGN_UP);
                        style = GetWindowLongA(GetDlgItem(hDlg, IDC_ASSIGN_UP), GWL_STYLE);
                    }};
    DialogLog log;
    RunKeyConfigTemplate(script, log);
    EXPECT_EQ(text, "Z");
    EXPECT_TRUE(style & ES_READONLY);
}

TEST(DialogControls, ButtonClickAndStyle) {
    LONG cancelType = 0;
    DialogLog log = RunOneStep([&](HWND hDlg) {
        SendMessageA(GetDlgItem(hDlg, IDB_CANCEL), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        cancelType = GetWindowLongA(GetDlgItem(hDlg, IDB_CANCEL), GWL_STYLE) & BS_TYPEMASK;
        SendDlgItemMessageA(hDlg, IDB_INIT, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(cancelType, LONG(BS_DEFPUSHBUTTON));
    EXPECT_EQ(conformance::CommandIds(log, BN_CLICKED), std::vector<int>{IDB_INIT});
}

TEST(DialogControls, ComboBoxInsertsWhereToldAndSortsWhatItAdds) {
    struct Seen {
        LRESULT emptySelection, insertPastEnd, inserted[3], added[3], count;
        std::string order[3], sortedOrder[3];
        LRESULT select, selection, selectOutOfRange, selectionAfter, selectNone, selectionAfterNone;
        std::string shown;
    } seen{};
    RunOneStep([&](HWND hDlg) {
        HWND unsorted = GetDlgItem(hDlg, IDC_PLAYER1_COMBO);
        HWND sorted = GetDlgItem(hDlg, IDC_PLAYER2_COMBO);
        seen.emptySelection = SendMessageA(unsorted, CB_GETCURSEL, 0, 0);
        seen.insertPastEnd =
            SendMessageA(unsorted, CB_INSERTSTRING, 1, reinterpret_cast<LPARAM>("x"));
        const char* texts[3] = {"c", "a", "B"};
        for (int i = 0; i < 3; ++i) {
            seen.inserted[i] =
                SendMessageA(unsorted, CB_INSERTSTRING, i, reinterpret_cast<LPARAM>(texts[i]));
            seen.added[i] =
                SendMessageA(sorted, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(texts[i]));
        }
        seen.count = SendMessageA(unsorted, CB_GETCOUNT, 0, 0);
        for (int i = 0; i < 3; ++i) {
            char text[16] = "";
            SendMessageA(unsorted, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            seen.order[i] = text;
            SendMessageA(sorted, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            seen.sortedOrder[i] = text;
        }
        seen.select = SendMessageA(unsorted, CB_SETCURSEL, 2, 0);
        seen.selection = SendMessageA(unsorted, CB_GETCURSEL, 0, 0);
        char text[16] = "";
        GetWindowTextA(unsorted, text, sizeof text);
        seen.shown = text;
        // Out of range on a box without a selection (how a damaged player map reaches it).
        seen.selectOutOfRange = SendMessageA(sorted, CB_SETCURSEL, 9, 0);
        seen.selectionAfter = SendMessageA(sorted, CB_GETCURSEL, 0, 0);
        SendMessageA(sorted, CB_SETCURSEL, 0, 0);
        seen.selectNone = SendMessageA(sorted, CB_SETCURSEL, WPARAM(-1), 0);
        seen.selectionAfterNone = SendMessageA(sorted, CB_GETCURSEL, 0, 0);
    });
    EXPECT_EQ(seen.emptySelection, CB_ERR);
    EXPECT_EQ(seen.insertPastEnd, CB_ERR);
    EXPECT_EQ(seen.count, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(seen.inserted[i], i);
    EXPECT_EQ(seen.order[0] + seen.order[1] + seen.order[2], "caB");
    EXPECT_EQ(seen.added[0], 0); // c
    EXPECT_EQ(seen.added[1], 0); // a goes before c
    EXPECT_EQ(seen.added[2], 1); // B goes between them, case does not count
    EXPECT_EQ(seen.sortedOrder[0] + seen.sortedOrder[1] + seen.sortedOrder[2], "aBc");
    EXPECT_EQ(seen.select, 2);
    EXPECT_EQ(seen.selection, 2);
    EXPECT_EQ(seen.shown, "B");
    EXPECT_EQ(seen.selectOutOfRange, CB_ERR);
    EXPECT_EQ(seen.selectionAfter, CB_ERR);
    EXPECT_EQ(seen.selectNone, CB_ERR);
    EXPECT_EQ(seen.selectionAfterNone, CB_ERR);
}

TEST(DialogControls, ComboBoxArrowKeyChangesTheSelectionAndNotifies) {
    DialogScript script;
    script.onInit = [](HWND hDlg) {
        HWND combo = GetDlgItem(hDlg, IDC_PLAYER3_COMBO);
        for (const char* text : {"設定１", "設定２", "設定３"})
            SendMessageA(combo, CB_INSERTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(text));
        SendMessageA(combo, CB_SETCURSEL, 0, 0);
        SetFocus(combo);
        return INT_PTR(FALSE);
    };
    LRESULT selection = -2;
    script.steps = {[](HWND) { PostKey(VK_DOWN); },
                    [&](HWND hDlg) {
                        selection =
                            SendDlgItemMessageA(hDlg, IDC_PLAYER3_COMBO, CB_GETCURSEL, 0, 0);
                    }};
    DialogLog log;
    RunKeyConfigTemplate(script, log);
    EXPECT_EQ(selection, 1);
    EXPECT_EQ(conformance::CommandIds(log, CBN_SELCHANGE), std::vector<int>{IDC_PLAYER3_COMBO});
}

TEST(DialogControls, TabControlItemsAndProgramSelection) {
    struct Seen {
        LRESULT emptySelection, emptyCount, inserted[3], count, selectionAfterInsert;
        std::string secondText;
        LRESULT setSelection, selection, setOutOfRange, selectionAfter;
    } seen{};
    DialogLog log = RunOneStep([&](HWND hDlg) {
        HWND tab = GetDlgItem(hDlg, IDC_SETTING_TAB);
        seen.emptySelection = SendMessageA(tab, TCM_GETCURSEL, 0, 0);
        seen.emptyCount = SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0);
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        const char* texts[3] = {"設定１", "設定２", "設定３"};
        for (int i = 0; i < 3; ++i) {
            item.pszText = const_cast<char*>(texts[i]);
            seen.inserted[i] =
                SendMessageA(tab, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
        }
        seen.count = SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0);
        seen.selectionAfterInsert = SendMessageA(tab, TCM_GETCURSEL, 0, 0);
        char text[32] = "";
        TCITEMA read{};
        read.mask = TCIF_TEXT;
        read.pszText = text;
        read.cchTextMax = sizeof text;
        SendMessageA(tab, TCM_GETITEMA, 1, reinterpret_cast<LPARAM>(&read));
        seen.secondText = read.pszText;
        seen.setSelection = SendMessageA(tab, TCM_SETCURSEL, 2, 0);
        seen.selection = SendMessageA(tab, TCM_GETCURSEL, 0, 0);
        seen.setOutOfRange = SendMessageA(tab, TCM_SETCURSEL, 7, 0);
        seen.selectionAfter = SendMessageA(tab, TCM_GETCURSEL, 0, 0);
    });
    EXPECT_EQ(seen.emptySelection, -1);
    EXPECT_EQ(seen.emptyCount, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(seen.inserted[i], i);
    EXPECT_EQ(seen.count, 3);
    EXPECT_EQ(seen.selectionAfterInsert, 0);
    EXPECT_EQ(seen.secondText, "設定２");
    EXPECT_EQ(seen.setSelection, 0);
    EXPECT_EQ(seen.selection, 2);
    EXPECT_EQ(seen.setOutOfRange, -1);
    EXPECT_EQ(seen.selectionAfter, 2);
    EXPECT_TRUE(log.tabNotifications.empty()); // the program's changes send none
}

TEST(DialogControls, TabControlArrowKeyIsAUserSelectionChange) {
    DialogScript script;
    script.onInit = [](HWND hDlg) {
        HWND tab = GetDlgItem(hDlg, IDC_SETTING_TAB);
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        for (const char* text : {"設定１", "設定２"}) {
            item.pszText = const_cast<char*>(text);
            SendMessageA(tab, TCM_INSERTITEMA, SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0),
                         reinterpret_cast<LPARAM>(&item));
        }
        SendMessageA(tab, TCM_SETCURSEL, 0, 0);
        SetFocus(tab);
        return INT_PTR(FALSE);
    };
    LRESULT selection = -2;
    script.steps = {[](HWND) { PostKey(VK_RIGHT); },
                    [&](HWND hDlg) {
                        selection = SendDlgItemMessageA(hDlg, IDC_SETTING_TAB, TCM_GETCURSEL, 0, 0);
                    }};
    DialogLog log;
    RunKeyConfigTemplate(script, log);
    EXPECT_EQ(selection, 1);
    EXPECT_EQ(log.tabNotifications,
              (std::vector<UINT>{TCN_KEYDOWN, TCN_SELCHANGING, TCN_SELCHANGE}));
}

} // namespace
