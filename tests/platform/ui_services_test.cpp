// Stand-in behaviour of the user interface services that Windows leaves open or that the
// stand-in does not offer: common-control classes, icon images, unsupported messages.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/common/platform_reset.h"
#include "platform/platform.h"
#include "platform/user/dialog_template.h"
#include "platform/user/icons.h"
#include "platform/user/user_driver.h"
#include "res/resource.h"

namespace {

class UiServices : public testing::Test {
protected:
    void SetUp() override { platform::driver::ResetPlatform(); }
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
    const platform::IconImage* image = platform::FindIcon(icon);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 32);
    EXPECT_EQ(image->height, 32);
    EXPECT_EQ(image->bitCount, 8);
    SetLastError(0);
    EXPECT_EQ(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(999)), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_RESOURCE_NAME_NOT_FOUND));
}

TEST_F(UiServices, ResourcesNamedByAStringAreReportedAndNotFound) {
    HMODULE module = GetModuleHandleA(nullptr);
    ASSERT_NE(FindResourceA(module, MAKEINTRESOURCEA(IDD_KEYCONFIG), RT_DIALOG), nullptr);
    for (LPCSTR name : {"#103", "IDD_KEYCONFIG"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(FindResourceA(module, name, RT_DIALOG), nullptr) << name;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("not supported by the stand-in"),
                  std::string::npos)
            << name;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_CALL_NOT_IMPLEMENTED)) << name;
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(DialogBoxParamA(module, "#103", nullptr, nullptr, 0), -1);
    testing::internal::GetCapturedStderr();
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

// A template of one control of a predefined class (0x0080 Button, 0x0081 Edit) with the given
// style and no texts, font or menu.
std::vector<unsigned char> OneControlTemplate(WORD classOrdinal, DWORD controlStyle) {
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
    dword(WS_CHILD | WS_VISIBLE | controlStyle); // the item
    dword(0);
    for (int i = 0; i < 4; ++i)
        word(10);
    word(1001);
    word(0xFFFF);
    word(classOrdinal);
    word(0); // an empty text, no creation data
    word(0);
    return bytes;
}

// Templates may hold push buttons and read-only edit boxes of those two classes, the kinds
// that the program's dialogs use; other kinds are refused rather than half offered.
TEST_F(UiServices, TemplatesOfferPushButtonsAndReadOnlyEditBoxesOnly) {
    const WORD kButton = 0x0080;
    const WORD kEdit = 0x0081;
    const struct {
        WORD classOrdinal;
        DWORD style;
        const char* refusal; // null: accepted
    } kCases[] = {
        {kButton, BS_PUSHBUTTON, nullptr},
        {kButton, BS_DEFPUSHBUTTON, nullptr},
        {kButton, 0x2 /* BS_CHECKBOX */, "only push buttons are supported"},
        {kButton, 0x3 /* BS_AUTOCHECKBOX */, "only push buttons are supported"},
        {kButton, 0x4 /* BS_RADIOBUTTON */, "only push buttons are supported"},
        {kButton, 0x6 /* BS_AUTO3STATE */, "only push buttons are supported"},
        {kButton, 0x7 /* BS_GROUPBOX */, "only push buttons are supported"},
        {kButton, 0x9 /* BS_AUTORADIOBUTTON */, "only push buttons are supported"},
        {kEdit, ES_READONLY | ES_AUTOHSCROLL, nullptr},
        {kEdit, ES_AUTOHSCROLL, "only read-only edit boxes are supported"},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(testing::Message() << test.classOrdinal << " style " << test.style);
        std::vector<unsigned char> bytes = OneControlTemplate(test.classOrdinal, test.style);
        platform::DialogTemplate parsed;
        std::string error;
        bool accepted = platform::ParseDialogTemplate(bytes.data(), bytes.size(), parsed, error);
        if (test.refusal == nullptr) {
            EXPECT_TRUE(accepted) << error;
            ASSERT_EQ(parsed.items.size(), 1u);
            EXPECT_EQ(parsed.items[0].kind, test.classOrdinal == kButton
                                                ? platform::WindowKind::Button
                                                : platform::WindowKind::Edit);
            EXPECT_EQ(parsed.items[0].id, 1001);
        } else {
            EXPECT_FALSE(accepted);
            EXPECT_NE(error.find(test.refusal), std::string::npos) << error;
        }
    }
}

} // namespace

namespace {

// The keyboard layouts offer the scan-code translation and what a key types alone or with
// Shift; anything else fails loudly, and the driver takes only the layouts it models.
TEST_F(UiServices, KeyboardLayoutsOfferWhatTheyModelAndReportTheRest) {
    HKL hStart = GetKeyboardLayout(0); // US, unless KEYCONFIG_KEYBOARD_LAYOUT names another
    ASSERT_TRUE(platform::driver::SelectKeyboardLayout("us"));
    HKL hUs = GetKeyboardLayout(0);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(hUs), uintptr_t(0x04090409));
    BYTE state[256] = {};
    WCHAR typed[4] = {};
    struct Call {
        const char* what;
        std::function<UINT()> call;
    };
    const Call unsupported[] = {
        {"MapVirtualKeyExW", [&] { return MapVirtualKeyExW('A', MAPVK_VK_TO_CHAR, hUs); }},
        {"MapVirtualKeyExW", [&] { return MapVirtualKeyExW(0x47, MAPVK_VSC_TO_VK, hUs); }},
        {"MapVirtualKeyExW",
         [&] { return MapVirtualKeyExW(0x10, MAPVK_VSC_TO_VK, reinterpret_cast<HKL>(0x0411)); }},
        {"ToUnicodeEx",
         [&] {
             state[VK_CONTROL] = 0x80;
             UINT result = UINT(ToUnicodeEx('Q', 0x10, state, typed, 4, 0, hUs));
             state[VK_CONTROL] = 0;
             return result;
         }},
        {"ToUnicodeEx", [&] { return UINT(ToUnicodeEx('Q', 0x10, state, typed, 4, 0x2, hUs)); }},
    };
    for (const Call& c : unsupported) {
        testing::internal::CaptureStderr();
        SetLastError(0);
        EXPECT_EQ(c.call(), 0u) << c.what;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_CALL_NOT_IMPLEMENTED)) << c.what;
        EXPECT_NE(testing::internal::GetCapturedStderr().find(c.what), std::string::npos);
    }
    EXPECT_FALSE(platform::driver::SelectKeyboardLayout("jp"));
    EXPECT_FALSE(platform::driver::SelectKeyboardLayout(nullptr));
    EXPECT_EQ(GetKeyboardLayout(0), hUs);
    ASSERT_TRUE(platform::driver::SelectKeyboardLayout("de"));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(GetKeyboardLayout(0)), uintptr_t(0x04070407));
    platform::driver::ResetPlatform();
    EXPECT_EQ(GetKeyboardLayout(0), hStart) << "a reset brings the start's layout back";
}

} // namespace
