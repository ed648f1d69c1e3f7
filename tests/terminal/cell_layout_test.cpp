#include "platform/terminal/cell_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "platform/user/dialog_template.h"
#include "platform/kernel/module_resources.h"
#include "res/resource.h"

namespace {

using platform::terminal::CellRect;
using platform::terminal::CellScale;
using platform::terminal::CellsOf;
using platform::terminal::FirstVisibleTab;
using platform::terminal::FitScale;
using platform::terminal::LineRowOf;

// The cells a one-line control writes: its text row and its columns.
struct Line {
    int row, col, cols;
    std::string what;
};

class KeyConfigLayout : public ::testing::Test {
protected:
    void SetUp() override {
        const platform::ResourceEntry* entry =
            platform::FindProgramResource(MAKEINTRESOURCEA(5), MAKEINTRESOURCEA(IDD_KEYCONFIG));
        ASSERT_NE(entry, nullptr);
        std::string error;
        ASSERT_TRUE(platform::ParseDialogTemplate(entry->data, entry->size, dialog, error))
            << error;
    }

    // Every control but the tab control, which frames the others, as a line of cells.
    std::vector<Line> Lines(const CellScale& scale) const {
        std::vector<Line> lines;
        for (const platform::DialogItemTemplate& item : dialog.items) {
            if (item.kind == platform::WindowKind::TabControl)
                continue;
            int height = item.kind == platform::WindowKind::ComboBox ? 12 : item.cy;
            CellRect rect = CellsOf(scale, item.x, item.y, item.cx, height);
            lines.push_back({LineRowOf(scale, item.y, height), rect.col, rect.cols,
                             "control " + std::to_string(item.id) + " at " +
                                 std::to_string(item.x) + "," + std::to_string(item.y)});
        }
        return lines;
    }

    platform::DialogTemplate dialog;
};

TEST_F(KeyConfigLayout, FitsEightyByEighteenAndEightyByTwentyFourWithNoControlOverAnother) {
    // A terminal of 80 x R leaves 78 x (R - 3) cells inside the frame, the caption bar and
    // the help line.
    for (int rows : {15, 21}) {
        SCOPED_TRACE(rows);
        CellScale scale;
        ASSERT_TRUE(FitScale(dialog.cx, dialog.cy, 78, rows, scale));
        CellRect client = CellsOf(scale, 0, 0, dialog.cx, dialog.cy);
        EXPECT_LE(client.cols, 78);
        EXPECT_LE(client.rows, rows);

        std::vector<Line> lines = Lines(scale);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& a = lines[i];
            EXPECT_LE(a.col + a.cols, client.cols) << a.what;
            EXPECT_LT(a.row, client.rows) << a.what;
            for (std::size_t j = i + 1; j < lines.size(); ++j) {
                const Line& b = lines[j];
                bool overlap = a.row == b.row && a.col < b.col + b.cols && b.col < a.col + a.cols;
                EXPECT_FALSE(overlap) << a.what << " and " << b.what;
            }
        }
    }
}

TEST_F(KeyConfigLayout, TextsAndTheLongestLabelsHaveRoomFromTheCoarsestScaleToTheFinest) {
    // The coarsest scale is that of the smallest terminal the dialog fits (80 columns), the
    // finest that of any larger one.
    for (double colUnits :
         {platform::terminal::kCoarsestColUnits, 239.0 / 78, platform::terminal::kFinestColUnits}) {
        SCOPED_TRACE(colUnits);
        CellScale scale{colUnits, 8.0};
        for (const platform::DialogItemTemplate& item : dialog.items) {
            // A Shift-JIS character takes as many cells as it has bytes, or fewer. An edit
            // box shows a label of up to 13 characters ("PAD16:Btn[32]"); a button has a
            // bracket each side.
            int width = int(item.text.size());
            if (item.kind == platform::WindowKind::Edit)
                width = 13;
            if (item.kind == platform::WindowKind::Button)
                width += 2;
            if (item.kind == platform::WindowKind::TabControl ||
                item.kind == platform::WindowKind::ComboBox)
                continue; // their own tests
            EXPECT_LE(width, CellsOf(scale, item.x, item.y, item.cx, item.cy).cols)
                << "control " << item.id << " at " << item.x << "," << item.y;
        }
    }
}

TEST(FitScale, UsesTheFinestScaleThatFitsAndReportsATerminalTooSmall) {
    struct {
        int cols, rows;
        bool fits;
        double colUnits, rowUnits;
    } cases[] = {
        {200, 60, true, 3.0, 5.0},              // a big terminal: no finer than 3 x 5 units
        {78, 21, true, 239.0 / 78, 119.0 / 21}, // 80 x 24: stretched to fill it
        {77, 21, false, 3.1, 8.0},              // 3.1 units per column do not fit 239 in 77
        {78, 14, false, 3.1, 8.0},              // 8 units per row do not fit 119 in 14
        {78, 15, true, 239.0 / 78, 119.0 / 15},
    };
    for (const auto& c : cases) {
        CellScale scale;
        EXPECT_EQ(FitScale(239, 119, c.cols, c.rows, scale), c.fits) << c.cols << "x" << c.rows;
        EXPECT_DOUBLE_EQ(scale.colUnits, c.colUnits) << c.cols << "x" << c.rows;
        EXPECT_DOUBLE_EQ(scale.rowUnits, c.rowUnits) << c.cols << "x" << c.rows;
    }
}

TEST(FirstVisibleTab, TheSelectedTabIsAlwaysShownAndTheStripStartsAtTheFirstWhileItCan) {
    const std::vector<int> widths(9, 8); // nine tabs of 8 cells
    const int available = 45;            // five of them fit
    for (int selected = 0; selected < 9; ++selected) {
        int first = FirstVisibleTab(widths, selected, available);
        int shown = 0;
        for (int used = 0; first + shown < 9 && used + 8 <= available; used += 8)
            ++shown;
        EXPECT_LE(first, selected) << "selected " << selected;
        EXPECT_LT(selected, first + shown) << "selected " << selected;
        if (selected < 5) {
            EXPECT_EQ(first, 0) << "selected " << selected;
        }
    }
    EXPECT_EQ(FirstVisibleTab(widths, -1, available), 0); // no selection
    EXPECT_EQ(FirstVisibleTab({50, 8}, 0, available), 0); // wider than the strip: still first
}

} // namespace
