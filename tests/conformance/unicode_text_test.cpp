// Texts between code pages and windows: MultiByteToWideChar and WideCharToMultiByte with the
// replacements they make, and window texts that the A functions read and write in the ANSI
// code page while the W functions take them as UTF-16. Holds for whatever the ANSI code page
// is (the Wine suite runs it under 932 and under 1252).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "res/resource.h"
#include "tests/conformance/dialog_runner.h"

namespace {

std::u16string Decode(UINT codePage, const std::string& bytes, DWORD flags = 0) {
    WCHAR units[64];
    int count = MultiByteToWideChar(codePage, flags, bytes.data(), int(bytes.size()), units, 64);
    return std::u16string(reinterpret_cast<const char16_t*>(units), std::size_t(count));
}

std::string Encode(UINT codePage, const std::u16string& text, BOOL* pUsedDefault) {
    char bytes[64];
    int count = WideCharToMultiByte(codePage, 0, reinterpret_cast<const WCHAR*>(text.data()),
                                    int(text.size()), bytes, 64, nullptr, pUsedDefault);
    return std::string(bytes, std::size_t(count));
}

// What a window of the A functions holds for bytes of the ANSI code page.
std::u16string ThroughAnsi(const std::string& bytes) {
    return Decode(CP_ACP, bytes);
}

TEST(UnicodeText, CodePagesConvertToUtf16AndReplaceWhatIsNoCharacter) {
    struct Case {
        UINT codePage;
        std::string bytes;
        std::u16string expected;
        bool bValid;
    };
    // clang-format off
    const Case cases[] = {
        {932, "\x81\xAA\xB7\x95\xCF\x41", u"\u2191\uFF77\u5909A", true},
        {932, "\x81\x20\x41", u"\u30FB" u"A", false}, // a lead byte takes the byte after it
        {932, "\x41\x81", u"A\u30FB", false},         // a lead byte at the end
        {932, "\x85\x40", u"\u30FB", false},          // a pair without a character
        {932, "\xA0\x41", u"\uF8F0" u"A", false},
        {932, "\xFD\x41", u"\uF8F1" u"A", false},
        {1252, "\xE9\x93\x41", u"\u00E9\u201C" u"A", true},
        {1252, "\x81\x41", u"\u0081" u"A", true}, // unassigned: the control character
        {65001, "\xE2\x86\x91\x41", u"\u2191" u"A", true},
        {65001, "\xFF\x41", u"\uFFFD" u"A", false},
        {65001, "\xE3\x81\x41", u"\uFFFD" u"A", false}, // cut short: one replacement
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code page " << c.codePage << ", case " << &c - cases);
        EXPECT_TRUE(Decode(c.codePage, c.bytes) == c.expected);
        SetLastError(0);
        std::u16string strict = Decode(c.codePage, c.bytes, MB_ERR_INVALID_CHARS);
        if (c.bValid) {
            EXPECT_TRUE(strict == c.expected);
        } else {
            EXPECT_TRUE(strict.empty());
            EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_UNICODE_TRANSLATION));
        }
    }
}

TEST(UnicodeText, Utf16ConvertsToCodePagesWithQuestionMarksForWhatTheyLack) {
    BOOL bUsedDefault = TRUE;
    EXPECT_EQ(Encode(932, u"\u2191\u5909A", &bUsedDefault), "\x81\xAA\x95\xCF\x41");
    EXPECT_FALSE(bUsedDefault);
    EXPECT_EQ(Encode(1252, u"\u2191\u00E9\u5909", &bUsedDefault), "?\xE9?");
    EXPECT_TRUE(bUsedDefault);
    EXPECT_EQ(Encode(65001, u"\u2191", nullptr), "\xE2\x86\x91");
}

const char kShiftJisButton1[] = "\x83\x7B\x83\x5E\x83\x93\x82\x50"; // "ボタン１"
const char16_t kButton1[] = u"ボタン１";

std::u16string WindowTextW(HWND hWnd) {
    WCHAR text[64];
    int length = GetWindowTextW(hWnd, text, 64);
    return std::u16string(reinterpret_cast<const char16_t*>(text), std::size_t(length));
}

std::string WindowTextA(HWND hWnd) {
    char text[64];
    int length = GetWindowTextA(hWnd, text, 64);
    return std::string(text, std::size_t(length));
}

// The template's caption and texts: a dialog of the W function shows them as they are, one of
// the A function as they come back from the ANSI code page.
TEST(UnicodeText, TemplateTextsReachTheUnicodeDialogWhole) {
    for (bool bUnicode : {true, false}) {
        SCOPED_TRACE(bUnicode ? "DialogBoxParamW" : "DialogBoxParamA");
        conformance::DialogScript script;
        conformance::DialogLog log;
        script.bUnicode = bUnicode;
        std::u16string caption, okText, cancelText;
        script.steps.push_back([&](HWND hDlg) {
            caption = WindowTextW(hDlg);
            cancelText = WindowTextW(GetDlgItem(hDlg, IDB_CANCEL));
        });
        ASSERT_EQ(conformance::RunKeyConfigTemplate(script, log), conformance::kStepsDone);
        std::u16string expectedCaption = u"VQ キーコンフィグ";
        std::u16string expectedCancel = u"ｷｬﾝｾﾙ";
        if (!bUnicode) {
            BOOL bUsed = FALSE;
            expectedCaption = ThroughAnsi(Encode(CP_ACP, expectedCaption, nullptr));
            expectedCancel = ThroughAnsi(Encode(CP_ACP, expectedCancel, &bUsed));
        }
        EXPECT_TRUE(caption == expectedCaption);
        EXPECT_TRUE(cancelText == expectedCancel);
    }
}

// A text set through an A function is read in the ANSI code page; one set through a W
// function is kept as it is, and the A functions read it back in the ANSI code page.
TEST(UnicodeText, ControlTextsThroughTheAAndTheWFunctions) {
    conformance::DialogScript script;
    conformance::DialogLog log;
    script.bUnicode = true;
    std::u16string editA, editW, comboA, comboW, tabW;
    std::string editWasA, comboWasA;
    script.steps.push_back([&](HWND hDlg) {
        SetDlgItemTextA(hDlg, IDC_ASSIGN_UP, kShiftJisButton1);
        editA = WindowTextW(GetDlgItem(hDlg, IDC_ASSIGN_UP));
        SetDlgItemTextW(hDlg, IDC_ASSIGN_DOWN, reinterpret_cast<const WCHAR*>(kButton1));
        editW = WindowTextW(GetDlgItem(hDlg, IDC_ASSIGN_DOWN));
        editWasA = WindowTextA(GetDlgItem(hDlg, IDC_ASSIGN_DOWN));

        HWND hCombo = GetDlgItem(hDlg, IDC_PLAYER1_COMBO);
        SendMessageA(hCombo, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(kShiftJisButton1));
        SendMessageW(hCombo, CB_INSERTSTRING, 1, reinterpret_cast<LPARAM>(kButton1));
        WCHAR wide[32] = {};
        SendMessageW(hCombo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(wide));
        comboA = reinterpret_cast<const char16_t*>(wide);
        SendMessageW(hCombo, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(wide));
        comboW = reinterpret_cast<const char16_t*>(wide);
        char bytes[32] = {};
        SendMessageA(hCombo, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(bytes));
        comboWasA = bytes;

        HWND hTab = GetDlgItem(hDlg, IDC_SETTING_TAB);
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<LPWSTR>(reinterpret_cast<const WCHAR*>(kButton1));
        SendMessageW(hTab, TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        WCHAR tabText[32] = {};
        item.pszText = tabText;
        item.cchTextMax = 32;
        SendMessageW(hTab, TCM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        tabW = reinterpret_cast<const char16_t*>(tabText);
    });
    ASSERT_EQ(conformance::RunKeyConfigTemplate(script, log), conformance::kStepsDone);
    EXPECT_TRUE(editA == ThroughAnsi(kShiftJisButton1));
    EXPECT_TRUE(editW == kButton1);
    EXPECT_EQ(editWasA, Encode(CP_ACP, kButton1, nullptr));
    EXPECT_TRUE(comboA == ThroughAnsi(kShiftJisButton1));
    EXPECT_TRUE(comboW == kButton1);
    EXPECT_EQ(comboWasA, Encode(CP_ACP, kButton1, nullptr));
    EXPECT_TRUE(tabW == kButton1);
    if (GetACP() == 932)
        EXPECT_TRUE(editA == kButton1) << "on 932 the A functions read Shift-JIS";
    else
        EXPECT_FALSE(editA == kButton1) << "elsewhere they do not";
}

} // namespace
