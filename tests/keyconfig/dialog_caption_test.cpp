// A caption and an icon of the game's choosing on the dialog, in both languages and under the
// ANSI code pages 932, 1252 and 65001, read back as the player sees them; and the dialog as it
// was once the game takes its choice back.
#include <cstring>

#include "keyconfig/key_config_dialog_caption.h"
#include "keyconfig/key_config_language.h"
#include "platform/user/window_view.h"
#include "tests/keyconfig/entry_fixture.h"

namespace {

// A game's icon: the dialog only hands the handle on.
const HICON GAME_ICON = reinterpret_cast<HICON>(static_cast<uintptr_t>(0x6A6D));

struct Case {
    UINT codePage;
    KeyConfigLanguage language;
    std::u16string templateCaption;
};

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return std::to_string(info.param.codePage) +
           (info.param.language == KEYCONFIG_LANGUAGE_ENGLISH ? "English" : "Japanese");
}

class DialogCaption : public KeyConfigEntryTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        KeyConfigEntryTest::SetUp();
        ASSERT_TRUE(platform::driver::SetAnsiCodePage(GetParam().codePage));
        ASSERT_TRUE(SetKeyConfigLanguage(GetParam().language));
    }
    void TearDown() override {
        SetKeyConfigDialogCaption(nullptr);
        SetKeyConfigDialogIcon(nullptr);
        SetKeyConfigLanguage(KEYCONFIG_LANGUAGE_JAPANESE);
        KeyConfigEntryTest::TearDown();
    }

    // The caption and the big and small icons of the dialog as it runs.
    void ExpectDialog(const std::u16string& caption, HICON hBig, HICON hSmall) {
        scenario
            .Check([&](const CDialogView& dialog) {
                platform::ui::WindowView window;
                ASSERT_TRUE(platform::ui::ViewWindow(dialog.Handle(), window));
                EXPECT_TRUE(window.wideText == caption);
                EXPECT_EQ(SendMessageA(dialog.Handle(), WM_GETICON, ICON_BIG, 0),
                          reinterpret_cast<LRESULT>(hBig));
                EXPECT_EQ(SendMessageA(dialog.Handle(), WM_GETICON, ICON_SMALL, 0),
                          reinterpret_cast<LRESULT>(hSmall));
            })
            .Click(IDB_CANCEL);
        RunEntry();
    }
};

TEST_P(DialogCaption, TheGamesCaptionAndIconShow) {
    ASSERT_TRUE(SetKeyConfigDialogCaption("ゲームＢ の設定 Keys"));
    SetKeyConfigDialogIcon(GAME_ICON);
    ExpectDialog(u"ゲームＢ の設定 Keys", GAME_ICON, GAME_ICON);
}

TEST_P(DialogCaption, TakenBackTheTemplatesCaptionAndTheLibrarysIconShow) {
    ASSERT_TRUE(SetKeyConfigDialogCaption("ゲームＢ"));
    SetKeyConfigDialogIcon(GAME_ICON);
    ASSERT_TRUE(SetKeyConfigDialogCaption(nullptr));
    SetKeyConfigDialogIcon(nullptr);
    ExpectDialog(GetParam().templateCaption,
                 LoadIconA(AppState.hInstance, MAKEINTRESOURCEA(IDI_APP)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, DialogCaption,
    testing::Values(Case{932, KEYCONFIG_LANGUAGE_JAPANESE, u"VQ キーコンフィグ"},
                    Case{1252, KEYCONFIG_LANGUAGE_JAPANESE, u"VQ キーコンフィグ"},
                    Case{65001, KEYCONFIG_LANGUAGE_ENGLISH, u"VQ Key Config"},
                    Case{1252, KEYCONFIG_LANGUAGE_ENGLISH, u"VQ Key Config"}),
    CaseName);

class DialogCaptionLength : public KeyConfigEntryTest {
protected:
    void TearDown() override {
        SetKeyConfigDialogCaption(nullptr);
        KeyConfigEntryTest::TearDown();
    }
};

// The longest caption fits whole; one byte more is refused and the caption kept.
TEST_F(DialogCaptionLength, ALongerCaptionIsRefusedAndTheOldOneKept) {
    std::string longest(KEYCONFIG_CAPTION_SIZE - 1, 'G');
    ASSERT_TRUE(SetKeyConfigDialogCaption(longest.c_str()));
    EXPECT_FALSE(SetKeyConfigDialogCaption((longest + "G").c_str()));
    scenario
        .Check([&](const CDialogView& dialog) {
            platform::ui::WindowView window;
            ASSERT_TRUE(platform::ui::ViewWindow(dialog.Handle(), window));
            EXPECT_EQ(window.text, longest);
        })
        .Click(IDB_CANCEL);
    RunEntry();
}

} // namespace
