#include "platform/terminal/dialog_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using platform::WindowKind;
using platform::terminal::ControlPicture;
using platform::terminal::HelpLine;
using platform::terminal::kReverse;
using platform::terminal::kUnderline;
using platform::terminal::PaintWindows;
using platform::terminal::ScreenBuffer;
using platform::terminal::TextEncoder;
using platform::terminal::WindowPicture;
using platform::ui::WindowView;

WindowView View(WindowKind kind, const std::string& text, short x, short y, short cx, short cy,
                DWORD style = 0) {
    WindowView view{};
    view.kind = kind;
    view.text = text;
    view.x = x;
    view.y = y;
    view.cx = cx;
    view.cy = cy;
    view.style = WS_VISIBLE | style;
    view.bVisible = true;
    view.bEnabled = true;
    view.selection = -1;
    return view;
}

class DialogPainter : public ::testing::Test {
protected:
    // A dialog of 200 x 100 units with the given controls.
    WindowPicture& AddDialog(std::vector<WindowView> controls) {
        WindowPicture dialog;
        dialog.view = View(WindowKind::Dialog, "Settings", 0, 0, 200, 100, WS_CAPTION);
        for (const WindowView& control : controls)
            dialog.controls.push_back(ControlPicture{control});
        windows.push_back(dialog);
        return windows.back();
    }

    // Paints and returns the screen's rows as text.
    std::vector<std::string> Paint(int cols = 80, int rows = 24) {
        screen = ScreenBuffer(cols, rows);
        PaintWindows(screen, ascii, windows, "");
        std::vector<std::string> texts;
        for (int row = 0; row < rows; ++row)
            texts.push_back(screen.RowText(row));
        return texts;
    }

    // Where a text is on the screen, as row and column; row -1 when it is not there.
    std::pair<int, int> Find(const std::vector<std::string>& rows, const std::string& text) {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            std::size_t col = rows[row].find(text);
            if (col != std::string::npos)
                return {int(row), int(col)};
        }
        return {-1, -1};
    }

    static std::vector<std::string> WithoutSpaces(std::vector<std::string> rows) {
        for (std::string& row : rows)
            row.erase(std::remove(row.begin(), row.end(), ' '), row.end());
        return rows;
    }

    bool Reversed(std::pair<int, int> at) const {
        return (screen.At(at.second, at.first).style & kReverse) != 0;
    }
    bool Underlined(std::pair<int, int> at) const {
        return (screen.At(at.second, at.first).style & kUnderline) != 0;
    }

    TextEncoder ascii{"ANSI_X3.4-1968"};
    std::vector<WindowPicture> windows;
    ScreenBuffer screen;
};

TEST_F(DialogPainter, TheFocusIsReversedAndTheDefaultButtonHasDoubleBrackets) {
    WindowView ok = View(WindowKind::Button, "OK", 100, 80, 40, 14, BS_DEFPUSHBUTTON);
    ok.bDefaultButton = true;
    WindowView edit = View(WindowKind::Edit, "Z", 10, 10, 60, 14, WS_BORDER);
    edit.bFocused = true;
    WindowView cancel = View(WindowKind::Button, "Cancel", 150, 80, 40, 14);
    AddDialog({ok, edit, cancel});
    std::vector<std::string> rows = Paint();

    EXPECT_NE(Find(WithoutSpaces(rows), "[[OK]]").first, -1);
    EXPECT_NE(Find(WithoutSpaces(rows), "[Cancel]").first, -1);
    std::pair<int, int> field = Find(rows, "Z");
    ASSERT_NE(field.first, -1);
    EXPECT_TRUE(Reversed(field));
    EXPECT_FALSE(Reversed(Find(rows, "OK")));
}

TEST_F(DialogPainter, AnEditBoxIsAnUnderlinedFieldThatShowsAnyTextAsItIs) {
    // 10..70 units at 3 units a cell: cells 3..22 of the client area, 4..23 on the screen.
    const int first = 4, last = 23;
    for (const char* text : {"]", "[", "[]", "PAD16:Btn[32]"}) {
        SCOPED_TRACE(text);
        windows.clear();
        AddDialog({View(WindowKind::Edit, text, 10, 10, 60, 14, WS_BORDER)});
        std::vector<std::string> rows = Paint();
        std::pair<int, int> at = Find(rows, text);
        ASSERT_EQ(at.second, first);
        std::string field = rows[std::size_t(at.first)].substr(first, last - first + 1);
        EXPECT_EQ(field, text + std::string(std::size_t(last - first + 1) - strlen(text), ' '));
        for (int col = first - 1; col <= last + 1; ++col)
            EXPECT_EQ(Underlined({at.first, col}), col >= first && col <= last) << col;
    }
}

TEST_F(DialogPainter, ATextLongerThanItsEditBoxEndsInAMarkOfTheOtherVideo) {
    // 8 cells: 10..34 units.
    WindowView edit = View(WindowKind::Edit, "PAD-1000:Btn[-999]", 10, 10, 24, 14, WS_BORDER);
    for (bool focused : {false, true}) {
        edit.bFocused = focused;
        windows.clear();
        AddDialog({edit});
        std::vector<std::string> rows = Paint();
        std::pair<int, int> at = Find(rows, "PAD-100>");
        ASSERT_NE(at.first, -1) << focused;
        EXPECT_EQ(Reversed(at), focused);
        EXPECT_EQ(Reversed({at.first, at.second + 7}), !focused);
    }
}

TEST_F(DialogPainter, AScreenTooSmallForAWindowSaysWhatSizeIsNeededInstead) {
    // 200 x 100 units: 65 x 13 cells inside at the coarsest scale, with the frame 67 x 15,
    // and the help line below.
    AddDialog({View(WindowKind::Static, "Label", 10, 10, 60, 14)});
    for (auto size : {std::make_pair(66, 16), std::make_pair(67, 15), std::make_pair(40, 10)}) {
        screen = ScreenBuffer(size.first, size.second);
        EXPECT_FALSE(PaintWindows(screen, ascii, windows, ""));
        std::string all;
        for (int row = 0; row < size.second; ++row)
            all += screen.RowText(row) + "\n";
        // The size needed is the first thing on the screen.
        std::size_t first = all.find_first_not_of(" \n");
        EXPECT_EQ(all.compare(first, 12, "67x16 needed"), 0) << all;
        EXPECT_NE(all.find("Enlarge the terminal"), std::string::npos) << all;
        EXPECT_NE(all.find("(it is " + std::to_string(size.first) + "x" +
                           std::to_string(size.second) + ")"),
                  std::string::npos)
            << all;
        EXPECT_EQ(all.find("Label"), std::string::npos) << all;
    }
    screen = ScreenBuffer(67, 16);
    EXPECT_TRUE(PaintWindows(screen, ascii, windows, ""));
    EXPECT_NE(Find(Paint(67, 16), "Label").first, -1);
}

TEST_F(DialogPainter, TheTabStripScrollsToTheSelectedTab) {
    WindowView tabs = View(WindowKind::TabControl, "", 0, 0, 100, 90);
    for (int i = 1; i <= 9; ++i)
        tabs.items.push_back("Tab" + std::to_string(i));
    tabs.selection = 7;
    AddDialog({tabs});
    std::vector<std::string> rows = Paint();

    std::pair<int, int> selected = Find(rows, "[Tab8]");
    ASSERT_NE(selected.first, -1);
    EXPECT_EQ(rows[std::size_t(selected.first)][1], '<'); // earlier tabs are out of sight
    EXPECT_EQ(Find(rows, "Tab1").first, -1);
}

TEST_F(DialogPainter, AMessageBoxIsDrawnOverTheDialogWithItsLinesAndButtons) {
    AddDialog({View(WindowKind::Button, "OK", 100, 80, 40, 14)});
    WindowPicture box;
    box.view = View(WindowKind::MessageBox, "Warning", 0, 0, 120, 60, WS_CAPTION);
    WindowView yes = View(WindowKind::Button, "&Yes", 10, 36, 50, 14, BS_DEFPUSHBUTTON);
    yes.bDefaultButton = true;
    yes.bFocused = true;
    box.controls = {{View(WindowKind::Static, "Cannot save.\nTry again?", 10, 10, 100, 16)},
                    {yes},
                    {View(WindowKind::Button, "&No", 65, 36, 50, 14)}};
    windows.push_back(box);
    std::vector<std::string> rows = Paint();

    std::pair<int, int> first = Find(rows, "Cannot save.");
    std::pair<int, int> second = Find(rows, "Try again?");
    std::pair<int, int> buttons = Find(rows, "Yes");
    ASSERT_NE(first.first, -1);
    EXPECT_EQ(second, std::make_pair(first.first + 1, first.second));
    EXPECT_GT(buttons.first, second.first);
    EXPECT_TRUE(Reversed(buttons));
    EXPECT_NE(Find(rows, "No").first, -1);
    EXPECT_EQ(Find(rows, "&").first, -1); // mnemonics are underlined, not shown as '&'
    EXPECT_TRUE(Reversed(Find(rows, "Warning")));
    EXPECT_FALSE(Reversed(Find(rows, "Settings"))); // the dialog below is not the active one
}

TEST(HelpLine, NamesTheKeysOfTheFocusedControlFirstAndFitsTheWidth) {
    WindowView tabs{};
    tabs.kind = WindowKind::TabControl;
    WindowView combo{};
    combo.kind = WindowKind::ComboBox;
    WindowView button{};
    button.kind = WindowKind::Button;
    EXPECT_EQ(HelpLine(&tabs, 80).rfind("Left/Right: choose tab", 0), 0u);
    EXPECT_EQ(HelpLine(&combo, 80).rfind("Up/Down: choose item", 0), 0u);
    EXPECT_EQ(HelpLine(&button, 80).rfind("Space/Enter: push", 0), 0u);
    EXPECT_EQ(HelpLine(&button, 80).find("default button"), std::string::npos);
    const std::string quit = "Ctrl+C: quit";
    const WindowView* const focusedControls[] = {&tabs, &combo, &button, nullptr};
    for (const WindowView* focused : focusedControls)
        for (int cols : {12, 20, 40, 80}) {
            std::string line = HelpLine(focused, cols);
            EXPECT_LE(int(line.size()), cols) << line;
            ASSERT_GE(line.size(), quit.size()) << cols;
            EXPECT_EQ(line.substr(line.size() - quit.size()), quit)
                << "the way out stays: " << line;
        }
}

} // namespace
