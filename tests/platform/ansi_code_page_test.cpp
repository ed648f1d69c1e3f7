// The ANSI code page the test driver sets, and the A functions converting through it.
#include <gtest/gtest.h>

#include <string>

#include "platform/common/platform_reset.h"
#include "platform/kernel/kernel_driver.h"
#include "platform/platform.h"
#include "platform/user/user_driver.h"

namespace {

namespace driver = platform::driver;

class AnsiCodePage : public testing::Test {
protected:
    void SetUp() override { driver::ResetPlatform(); }
    void TearDown() override { driver::ResetPlatform(); }
};

TEST_F(AnsiCodePage, Is932UntilTheDriverSetsAnotherAndAgainAfterAReset) {
    EXPECT_EQ(GetACP(), 932u);
    EXPECT_TRUE(driver::SetAnsiCodePage(1252));
    EXPECT_EQ(GetACP(), 1252u);
    EXPECT_FALSE(driver::SetAnsiCodePage(936)) << "not offered";
    EXPECT_FALSE(driver::SetAnsiCodePage(0));
    EXPECT_EQ(GetACP(), 1252u) << "unchanged by a refusal";
    EXPECT_TRUE(driver::SetAnsiCodePage(65001));
    EXPECT_EQ(GetACP(), 65001u);
    driver::ResetPlatform();
    EXPECT_EQ(GetACP(), 932u);
}

// The lead bytes follow the code page set (the conformance test checks 932 byte by byte).
TEST_F(AnsiCodePage, IsDBCSLeadByteFollowsTheCodePage) {
    for (UINT codePage : {1252u, 65001u}) {
        SCOPED_TRACE(codePage);
        ASSERT_TRUE(driver::SetAnsiCodePage(codePage));
        for (int byte = 0; byte < 256; ++byte)
            EXPECT_FALSE(IsDBCSLeadByte(BYTE(byte))) << std::hex << byte;
    }
    ASSERT_TRUE(driver::SetAnsiCodePage(932));
    EXPECT_TRUE(IsDBCSLeadByte(0x83));
}

// "設定１" as Shift-JIS bytes, and what each code page reads in them.
TEST_F(AnsiCodePage, MessageBoxAReadsItsTextsInTheAnsiCodePageMessageBoxWDoesNot) {
    struct Case {
        UINT codePage;
        std::u16string shown;
    };
    const Case cases[] = {
        {932, u"設定１"},
        {1252, u"\u0090\u00DD\u2019\u00E8\u201AP"}, // 90 DD 92 E8 82 50
        {65001, u"\uFFFD\u0752\uFFFDP"},            // DD 92 is a character of UTF-8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codePage);
        driver::ClearMessageBoxes();
        ASSERT_TRUE(driver::SetAnsiCodePage(c.codePage));
        MessageBoxA(nullptr, "設定１", nullptr, MB_ICONWARNING);
        MessageBoxW(nullptr, reinterpret_cast<const WCHAR*>(u"設定１"), nullptr, MB_ICONWARNING);
        ASSERT_EQ(driver::MessageBoxesShown().size(), 2u);
        const auto& a = driver::MessageBoxesShown()[0];
        const auto& w = driver::MessageBoxesShown()[1];
        EXPECT_FALSE(a.bUnicode);
        EXPECT_EQ(a.text, "設定１") << "the bytes as passed";
        EXPECT_TRUE(a.wideText == c.shown);
        EXPECT_TRUE(w.bUnicode);
        EXPECT_TRUE(w.wideText == u"設定１");
        EXPECT_EQ(w.text, "設定１");
        EXPECT_TRUE(w.captionIsNull);
        EXPECT_TRUE(w.wideCaption == u"エラー");
    }
}

} // namespace
