// The dialog's texts read back as UTF-16, as a player sees them, under the ANSI code pages
// 932, 1252 and 65001, in Japanese and in English; on 932 through the A functions as before.
#include <fstream>

#include "keyconfig/key_config_language.h"
#include "platform/user/window_text.h"
#include "platform/user/window_view.h"
#include "tests/keyconfig/entry_fixture.h"

namespace {

struct DialogTexts {
    KeyConfigLanguage language;
    std::u16string caption;
    std::u16string font;
    // Every control's text in template order: OK, Cancel, the tab control's "Tab1", 8 edit
    // boxes and 5 combo boxes (checked apart), reset, 4 arrows, 4 buttons, 5 players.
    std::vector<std::u16string> templateTexts;
    std::vector<std::u16string> settings;
    std::u16string kanjiKey; // the label the capture writes for DIK_KANJI
    std::u16string formatWarning;
};

std::vector<std::u16string> TemplateTexts(std::u16string ok, std::u16string cancel,
                                          std::u16string reset, std::u16string button,
                                          std::u16string player) {
    std::vector<std::u16string> texts = {ok, cancel, u"Tab1"};
    texts.insert(texts.end(), 8 + 5, u"");
    texts.push_back(reset);
    for (const char16_t* arrow : {u"↑", u"↓", u"←", u"→"})
        texts.push_back(arrow);
    for (char16_t n : {u'１', u'２', u'３', u'４'})
        texts.push_back(button + (button == u"ボタン"
                                      ? std::u16string(1, n)
                                      : u" " + std::u16string(1, n - u'１' + u'1')));
    for (char16_t n = u'1'; n <= u'5'; ++n)
        texts.push_back(player + n);
    return texts;
}

const DialogTexts JAPANESE = {
    KEYCONFIG_LANGUAGE_JAPANESE,
    u"VQ キーコンフィグ",
    u"ＭＳ Ｐゴシック",
    TemplateTexts(u"OK", u"ｷｬﾝｾﾙ", u"初期化", u"ボタン", u"プレイヤー"),
    {u"設定１", u"設定２", u"設定３", u"設定４", u"設定５", u"設定６", u"設定７", u"設定８",
     u"設定９"},
    u"半角/全角",
    u"予期しないファイル形式です。",
};

const DialogTexts ENGLISH = {
    KEYCONFIG_LANGUAGE_ENGLISH,
    u"VQ Key Config",
    u"MS Shell Dlg",
    TemplateTexts(u"OK", u"Cancel", u"Reset", u"Button", u"Player "),
    {u"Setting 1", u"Setting 2", u"Setting 3", u"Setting 4", u"Setting 5", u"Setting 6",
     u"Setting 7", u"Setting 8", u"Setting 9"},
    u"Kanji",
    u"The save file is not in the expected format.",
};

struct Case {
    UINT codePage;
    const DialogTexts* texts;
};

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return std::to_string(info.param.codePage) +
           (info.param.texts->language == KEYCONFIG_LANGUAGE_ENGLISH ? "English" : "Japanese");
}

platform::ui::WindowView View(HWND hWnd) {
    platform::ui::WindowView view;
    EXPECT_TRUE(platform::ui::ViewWindow(hWnd, view));
    return view;
}

class DialogLanguages : public KeyConfigEntryTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        KeyConfigEntryTest::SetUp();
        ASSERT_TRUE(platform::driver::SetAnsiCodePage(GetParam().codePage));
        ASSERT_TRUE(SetKeyConfigLanguage(GetParam().texts->language));
    }
    void TearDown() override {
        SetKeyConfigLanguage(KEYCONFIG_LANGUAGE_JAPANESE);
        KeyConfigEntryTest::TearDown();
    }
};

TEST_P(DialogLanguages, EveryTextReadsAsIntended) {
    const DialogTexts& expected = *GetParam().texts;
    scenario
        .Check([&](const CDialogView& dialog) {
            platform::ui::WindowView window = View(dialog.Handle());
            EXPECT_TRUE(window.wideText == expected.caption);
            EXPECT_EQ(window.fontFace, platform::ToShiftJis(expected.font));
            std::vector<HWND> controls = platform::ui::ChildWindows(dialog.Handle());
            ASSERT_EQ(controls.size(), expected.templateTexts.size());
            for (std::size_t i = 0; i < controls.size(); ++i) {
                platform::ui::WindowView control = View(controls[i]);
                if ((control.id >= IDC_ASSIGN_UP && control.id <= IDC_ASSIGN_BTN4) ||
                    (control.id >= IDC_PLAYER1_COMBO && control.id <= IDC_PLAYER5_COMBO))
                    continue; // the labels and the items, below
                EXPECT_TRUE(control.wideText == expected.templateTexts[i]) << "control #" << i + 1;
            }
            EXPECT_TRUE(View(dialog.Item(IDC_SETTING_TAB)).wideItems == expected.settings);
            for (int p = 0; p < PLAYER_COUNT; ++p)
                EXPECT_TRUE(View(dialog.Item(IDC_PLAYER1_COMBO + p)).wideItems ==
                            expected.settings);
            const char16_t* const setting0[SLOT_COUNT] = {u"↑", u"↓", u"←", u"→",
                                                          u"A", u"S", u"D", u"K"};
            for (int k = 0; k < SLOT_COUNT; ++k)
                EXPECT_TRUE(View(dialog.Item(IDC_ASSIGN_UP + k)).wideText == setting0[k]) << k;
        })
        .Focus(IDC_ASSIGN_UP)
        .TapKey(DIK_KANJI)
        .Check([&](const CDialogView& dialog) {
            EXPECT_TRUE(View(dialog.Item(IDC_ASSIGN_UP)).wideText == expected.kanjiKey);
        })
        .Click(IDB_CANCEL);
    RunEntry();
}

// A damaged config.sav's warning, whole and readable, through MessageBoxA only on 932.
TEST_P(DialogLanguages, TheDamagedFileWarningReadsAsIntended) {
    std::ofstream("config.sav") << "not a key configuration";
    platform::driver::ClearMessageBoxes();
    scenario.AnswerMessageBox(IDOK).Click(IDB_CANCEL);
    RunEntry();
    const auto& boxes = platform::driver::MessageBoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].wideText == GetParam().texts->formatWarning);
    EXPECT_EQ(boxes[0].bUnicode, GetParam().codePage != 932);
    EXPECT_TRUE(boxes[0].captionIsNull);
    EXPECT_EQ(boxes[0].type, UINT(MB_ICONWARNING));
}

INSTANTIATE_TEST_SUITE_P(CodePages, DialogLanguages,
                         testing::Values(Case{932, &JAPANESE}, Case{1252, &JAPANESE},
                                         Case{65001, &JAPANESE}, Case{932, &ENGLISH},
                                         Case{1252, &ENGLISH}, Case{65001, &ENGLISH}),
                         CaseName);

} // namespace
