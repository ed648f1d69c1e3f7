// Message boxes outside a scenario, and the cursor's display count.
#include <gtest/gtest.h>

#include <string>

#include "platform/user/user_driver.h"
#include "platform/common/platform_reset.h"
#include "platform/platform.h"

namespace {

using platform::driver::MessageBoxesShown;

class MessageBoxOutsideScenario : public testing::Test {
protected:
    void SetUp() override { platform::driver::ResetPlatform(); }
};

TEST_F(MessageBoxOutsideScenario, IsRecordedAndAnsweredAtOnce) {
    EXPECT_EQ(MessageBoxA(nullptr, "保存できません", nullptr, MB_ICONWARNING), IDOK);
    platform::driver::SetMessageBoxAutoAnswer(IDCANCEL);
    EXPECT_EQ(MessageBoxA(nullptr, "two", "caption", MB_OKCANCEL), IDCANCEL);

    ASSERT_EQ(MessageBoxesShown().size(), 2u);
    const auto& first = MessageBoxesShown()[0];
    EXPECT_EQ(first.owner, nullptr);
    EXPECT_EQ(first.text, "保存できません");
    EXPECT_TRUE(first.captionIsNull);
    EXPECT_EQ(first.caption, "");
    EXPECT_EQ(first.type, UINT(MB_ICONWARNING));
    EXPECT_EQ(first.answer, IDOK);
    const auto& second = MessageBoxesShown()[1];
    EXPECT_FALSE(second.captionIsNull);
    EXPECT_EQ(second.caption, "caption");
    EXPECT_EQ(second.answer, IDCANCEL);

    platform::driver::ClearMessageBoxes();
    EXPECT_TRUE(MessageBoxesShown().empty());
}

TEST_F(MessageBoxOutsideScenario, UnknownButtonSetFails) {
    EXPECT_EQ(MessageBoxA(nullptr, "x", nullptr, 7), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_MSGBOX_STYLE));
    EXPECT_TRUE(MessageBoxesShown().empty());
}

TEST_F(MessageBoxOutsideScenario, AButtonSetTheStandInDoesNotShowIsReportedAndFails) {
    // 2, 3, 5 and 6: Abort/Retry/Ignore, Yes/No/Cancel, Retry/Cancel, Cancel/Try/Continue.
    for (UINT type : {2u, 3u, 5u, UINT(6 | MB_ICONWARNING)}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(MessageBoxA(nullptr, "x", nullptr, type), 0) << type;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("not supported by the stand-in"),
                  std::string::npos)
            << type;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_CALL_NOT_IMPLEMENTED)) << type;
    }
    EXPECT_TRUE(MessageBoxesShown().empty());
}

TEST_F(MessageBoxOutsideScenario, RecordsTheCursorCountWhileShown) {
    EXPECT_EQ(ShowCursor(FALSE), -1);
    EXPECT_EQ(ShowCursor(FALSE), -2);
    MessageBoxA(nullptr, "hidden", nullptr, MB_OK);
    EXPECT_EQ(ShowCursor(TRUE), -1);
    MessageBoxA(nullptr, "still hidden", nullptr, MB_OK);
    platform::driver::SetCursorDisplayCount(3);
    EXPECT_EQ(ShowCursor(TRUE), 4);
    EXPECT_EQ(platform::driver::CursorDisplayCount(), 4);

    ASSERT_EQ(MessageBoxesShown().size(), 2u);
    EXPECT_EQ(MessageBoxesShown()[0].cursorCountWhileShown, -2);
    EXPECT_EQ(MessageBoxesShown()[1].cursorCountWhileShown, -1);
}

TEST_F(MessageBoxOutsideScenario, ResetForgetsBoxesAnswerAndCount) {
    platform::driver::SetMessageBoxAutoAnswer(IDNO);
    MessageBoxA(nullptr, "x", nullptr, MB_YESNO);
    ShowCursor(TRUE);
    platform::driver::ResetPlatform();
    EXPECT_TRUE(MessageBoxesShown().empty());
    EXPECT_EQ(platform::driver::CursorDisplayCount(), 0);
    EXPECT_EQ(MessageBoxA(nullptr, "y", nullptr, MB_OK), IDOK);
}

} // namespace
