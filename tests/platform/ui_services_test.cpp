// Stand-in behaviour of the user interface services that Windows leaves open or that the
// stand-in does not offer: common-control classes, icon images, unsupported messages.
#include <gtest/gtest.h>

#include "platform/kernel/platform_reset.h"
#include "platform/seam.h"
#include "platform/user/dialog_template.h"
#include "platform/user/icons.h"
#include "res/resource.h"

namespace {

class UiServices : public testing::Test {
protected:
    void SetUp() override { standin::driver::ResetPlatform(); }
};

TEST_F(UiServices, InitCommonControlsExOffersTheTabClassOnly) {
    INITCOMMONCONTROLSEX tabs{sizeof(INITCOMMONCONTROLSEX), ICC_TAB_CLASSES};
    EXPECT_TRUE(InitCommonControlsEx(&tabs));
    INITCOMMONCONTROLSEX wrongSize{4, ICC_TAB_CLASSES};
    EXPECT_FALSE(InitCommonControlsEx(&wrongSize));
    INITCOMMONCONTROLSEX lists{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(InitCommonControlsEx(&lists));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not supported by the stand-in"),
              std::string::npos);
}

TEST_F(UiServices, TheIconIsThe32By32ImageWith256Colours) {
    HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_APP));
    const standin::IconImage* image = standin::FindIcon(icon);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 32);
    EXPECT_EQ(image->height, 32);
    EXPECT_EQ(image->bitCount, 8);
    SetLastError(0);
    EXPECT_EQ(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(999)), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_RESOURCE_NAME_NOT_FOUND));
}

INT_PTR CALLBACK TryUnsupported(HWND hDlg, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG)
        return FALSE;
    // CB_FINDSTRINGEXACT, TCM_GETROWCOUNT and a timer procedure are not offered.
    EXPECT_EQ(SendDlgItemMessageA(hDlg, IDC_PLAYER1_COMBO, 0x0158, WPARAM(-1), 0), CB_ERR);
    EXPECT_EQ(SendDlgItemMessageA(hDlg, IDC_SETTING_TAB, TCM_FIRST + 44, 0, 0), 0);
    EXPECT_EQ(SetTimer(hDlg, 1, 10, [](HWND, UINT, UINT_PTR, DWORD) {}), 0u);
    EndDialog(hDlg, 1);
    return TRUE;
}

TEST_F(UiServices, UnsupportedMessagesAndCallsFailLoudly) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_KEYCONFIG), nullptr, TryUnsupported, 0),
              1);
    std::string output = testing::internal::GetCapturedStderr();
    EXPECT_NE(output.find("ComboBox control 1002: message 0x158 is not supported"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("SysTabControl32 control 1017: message 0x132C is not supported"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("SetTimer"), std::string::npos) << output;
}

// A template of one Button control with the given style and no texts, font or menu.
std::vector<unsigned char> OneButtonTemplate(DWORD buttonStyle) {
    std::vector<unsigned char> bytes;
    auto word = [&](WORD value) {
        bytes.push_back(BYTE(value & 0xFF));
        bytes.push_back(BYTE(value >> 8));
    };
    auto dword = [&](DWORD value) {
        word(WORD(value & 0xFFFF));
        word(WORD(value >> 16));
    };
    dword(WS_POPUP); // the dialog: style, extended style, one item, position and size
    dword(0);
    word(1);
    for (int i = 0; i < 4; ++i)
        word(50);
    word(0); // no menu, the default class, an empty caption
    word(0);
    word(0);
    while (bytes.size() % 4 != 0)
        bytes.push_back(0);
    dword(WS_CHILD | WS_VISIBLE | buttonStyle); // the item
    dword(0);
    for (int i = 0; i < 4; ++i)
        word(10);
    word(1001);
    word(0xFFFF); // class ordinal 0x0080: Button
    word(0x0080);
    word(0); // an empty text, no creation data
    word(0);
    return bytes;
}

TEST_F(UiServices, TemplatesOfferPushButtonsOnly) {
    const struct {
        DWORD style;
        bool accepted;
    } kCases[] = {
        {BS_PUSHBUTTON, true},
        {BS_DEFPUSHBUTTON, true},
        {0x2 /* BS_CHECKBOX */, false},
        {0x3 /* BS_AUTOCHECKBOX */, false},
        {0x4 /* BS_RADIOBUTTON */, false},
        {0x6 /* BS_AUTO3STATE */, false},
        {0x7 /* BS_GROUPBOX */, false},
        {0x9 /* BS_AUTORADIOBUTTON */, false},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.style);
        std::vector<unsigned char> bytes = OneButtonTemplate(test.style);
        standin::DialogTemplate parsed;
        std::string error;
        EXPECT_EQ(standin::ParseDialogTemplate(bytes.data(), bytes.size(), parsed, error),
                  test.accepted)
            << error;
        if (test.accepted) {
            ASSERT_EQ(parsed.items.size(), 1u);
            EXPECT_EQ(parsed.items[0].kind, standin::WindowKind::Button);
            EXPECT_EQ(parsed.items[0].id, 1001);
        } else {
            EXPECT_NE(error.find("only push buttons are supported"), std::string::npos) << error;
        }
    }
}

} // namespace
