// The one place where texts reach windows: the A functions with the bytes as they are on
// code page 932, the W functions with the texts converted from 932 everywhere else.
#include <gtest/gtest.h>

#include <string>

#include "app/app_message_box.h"
#include "app/app_state.h"
#include "app/text_output.h"
#include "platform/common/platform_reset.h"
#include "platform/kernel/kernel_driver.h"
#include "platform/user/user_driver.h"

namespace {

namespace driver = platform::driver;

class TextOutputTest : public testing::TestWithParam<UINT> {
protected:
    void SetUp() override {
        driver::ResetPlatform();
        AppState = APP_STATE();
        ASSERT_TRUE(driver::SetAnsiCodePage(GetParam()));
    }
    void TearDown() override { driver::ResetPlatform(); }

    const driver::MessageBoxRecord& OnlyBox() {
        EXPECT_EQ(driver::MessageBoxesShown().size(), 1u);
        return driver::MessageBoxesShown().back();
    }
};

TEST_P(TextOutputTest, AWarningReadsTheSameOnEveryCodePage) {
    AppMessageBox("入力システムを作成できませんでした。", nullptr, MB_ICONWARNING);
    const auto& box = OnlyBox();
    EXPECT_EQ(box.bUnicode, GetParam() != 932) << "the A function on 932 only";
    EXPECT_TRUE(box.wideText == u"入力システムを作成できませんでした。");
    EXPECT_EQ(box.text, "入力システムを作成できませんでした。");
    EXPECT_TRUE(box.captionIsNull) << "the system's own caption shows";
    EXPECT_EQ(box.type, UINT(MB_ICONWARNING));
}

TEST_P(TextOutputTest, ACaptionIsConvertedToo) {
    ShowTextMessageBox(nullptr, "OK", "設定１", MB_OK);
    EXPECT_TRUE(OnlyBox().wideCaption == u"設定１");
    EXPECT_FALSE(OnlyBox().captionIsNull);
}

// Bytes that are no Shift-JIS become the converter's replacement character, on 932 through
// the A function's own conversion; what follows them still shows, also past the room the
// conversion has on the stack.
TEST_P(TextOutputTest, BytesThatAreNoShiftJisShowAsReplacementsAndCutNothingOff) {
    std::string longText(300, 'x');
    const struct {
        std::string bytes;
        std::u16string shown;
    } cases[] = {
        {"\x85\x40 after", u"\u30FB after"},
        {"before \x81", u"before \u30FB"},
        {"\xFD\xA0" + longText + "\x81\xAA",
         u"\uF8F1\uF8F0" + std::u16string(longText.begin(), longText.end()) + u"↑"},
    };
    for (const auto& c : cases) {
        driver::ClearMessageBoxes();
        ShowTextMessageBox(nullptr, c.bytes.c_str(), nullptr, MB_OK);
        EXPECT_TRUE(OnlyBox().wideText == c.shown) << c.bytes.size() << " bytes";
    }
}

INSTANTIATE_TEST_SUITE_P(CodePages, TextOutputTest, testing::Values(932u, 1252u, 65001u));

} // namespace
