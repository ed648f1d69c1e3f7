// RefreshLabels in a real dialog: which settings it takes and the eight edit boxes it writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/cinput.h"
#include "keyconfig/dialog/cconfig.h"
#include "platform/common/platform_reset.h"
#include "tests/keyconfig/keyconfig_dialog_fixture.h"

namespace {

using Labels = std::vector<std::string>;

const char* const UP = "\x81\xAA";
const char* const DOWN = "\x81\xAB";
const char* const LEFT = "\x81\xA9";
const char* const RIGHT = "\x81\xA8";

class RefreshLabels : public ::testing::Test {
protected:
    void SetUp() override { platform::driver::ResetPlatform(); }

    // Runs the body with the model attached to a fresh dialog whose edit boxes all start
    // with a marker text.
    void InDialog(const std::function<void()>& body) {
        ASSERT_TRUE(dialog.Run([&](HWND hDlg) {
            config.hDlg = hDlg;
            for (int k = 0; k < SLOT_COUNT; ++k)
                SetDlgItemTextA(hDlg, IDC_ASSIGN_UP + k, "marker");
            body();
        }));
    }

    Labels Shown() const {
        Labels labels;
        for (int k = 0; k < SLOT_COUNT; ++k)
            labels.push_back(KeyConfigDialogRunner::ItemText(config.hDlg, IDC_ASSIGN_UP + k));
        return labels;
    }

    static Labels Pad(const std::string& prefix) {
        return {prefix + UP,       prefix + DOWN,     prefix + LEFT,     prefix + RIGHT,
                prefix + "Btn[1]", prefix + "Btn[2]", prefix + "Btn[3]", prefix + "Btn[4]"};
    }

    CInput input;
    CConfig config{&input};
    KeyConfigDialogRunner dialog;
};

TEST_F(RefreshLabels, ShowsTheDefaultsOfEachSetting) {
    config.SetDefaults();
    const Labels expected[SETTING_COUNT] = {
        {UP, DOWN, LEFT, RIGHT, "A", "S", "D", "K"},
        {"Num 8", "Num 2", "Num 4", "Num 6", "J", "K", "L", ";"},
        Pad("PAD1:"),
        Pad("PAD2:"),
        Pad("PAD3:"),
        Labels(8, "UNDEF"),
        Labels(8, "UNDEF"),
        Labels(8, "UNDEF"),
        Labels(8, "UNDEF"),
    };
    InDialog([&] {
        for (int8_t s = 0; s < SETTING_COUNT; ++s) {
            EXPECT_TRUE(config.RefreshLabels(s));
            EXPECT_EQ(config.currentSetting, s);
            EXPECT_EQ(Shown(), expected[s]) << "setting " << int(s);
        }
    });
}

TEST_F(RefreshLabels, RefusesSettingsOutsideZeroToEight) {
    config.SetDefaults();
    InDialog([&] {
        ASSERT_TRUE(config.RefreshLabels(2));
        for (int k = 0; k < SLOT_COUNT; ++k)
            SetDlgItemTextA(config.hDlg, IDC_ASSIGN_UP + k, "marker");
        for (int8_t refused : {int8_t(-1), int8_t(9), int8_t(-128), int8_t(127)}) {
            EXPECT_FALSE(config.RefreshLabels(refused)) << int(refused);
            EXPECT_EQ(config.currentSetting, 2);
            EXPECT_EQ(Shown(), Labels(8, "marker"));
        }
        EXPECT_TRUE(config.RefreshLabels(8));
        EXPECT_EQ(config.currentSetting, 8);
        EXPECT_EQ(Shown(), Labels(8, "UNDEF"));
    });
}

// Every box is written and every label starts from the empty text: codes without a name
// show nothing, also right after slots that showed a label.
TEST_F(RefreshLabels, EveryBoxIsWrittenFromTheEmptyText) {
    KeySetting& shown = config.workingTable.setting[4];
    const KeyAssign slots[SLOT_COUNT] = {{-1, 30},   {-1, 84},  {0, 5},      {-1, 0},
                                         {-1000, 7}, {-1, 255}, {-1, -1000}, {-1, 200}};
    for (int k = 0; k < SLOT_COUNT; ++k)
        shown.slot[k] = slots[k];
    config.committedTable = config.workingTable;
    config.committedTable.setting[4].slot[0] = KeyAssign{3, 3}; // never shown
    InDialog([&] {
        EXPECT_TRUE(config.RefreshLabels(4));
        EXPECT_EQ(Shown(), (Labels{"A", "", "PAD1:Btn[6]", "", "UNDEF", "", "UNDEF", UP}));
    });
}

TEST_F(RefreshLabels, SetDefaultsShowsTheSettingOnScreenAgain) {
    InDialog([&] {
        ASSERT_TRUE(config.RefreshLabels(3));
        EXPECT_EQ(Shown(), Labels(8, "UNDEF"));
        config.SetDefaults();
        EXPECT_EQ(config.currentSetting, 3);
        EXPECT_EQ(Shown(), Pad("PAD2:"));
    });
}

TEST_F(RefreshLabels, BeforeTheDialogOnlyTheIndexIsStored) {
    EXPECT_TRUE(config.RefreshLabels(8));
    EXPECT_EQ(config.currentSetting, 8);
    EXPECT_FALSE(config.RefreshLabels(-1));
    EXPECT_EQ(config.currentSetting, 8);
}

} // namespace
