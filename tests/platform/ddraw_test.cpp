// The display object behind AppState.pDirectDraw.
#include <gtest/gtest.h>

#include "platform/common/platform_reset.h"
#include "platform/ddraw/ddraw_driver.h"

namespace {

namespace driver = platform::driver;

class DirectDrawTest : public ::testing::Test {
protected:
    void SetUp() override { driver::ResetPlatform(); }
};

TEST_F(DirectDrawTest, FlipsAreCountedAndObserved) {
    IDirectDraw7* pDirectDraw = driver::CreateVirtualDirectDraw();
    int seenInside = -1;
    driver::OnFlipToGDISurface([&] { seenInside = driver::FlipToGDISurfaceCount(); });
    EXPECT_EQ(pDirectDraw->FlipToGDISurface(), DD_OK);
    driver::SetFlipToGDISurfaceResult(E_FAIL);
    EXPECT_EQ(pDirectDraw->FlipToGDISurface(), E_FAIL);
    EXPECT_EQ(driver::FlipToGDISurfaceCount(), 2);
    EXPECT_EQ(seenInside, 2);
    EXPECT_EQ(pDirectDraw->Release(), 0u);
    EXPECT_EQ(driver::LiveDirectDrawObjects(), 0);
}

TEST_F(DirectDrawTest, ObjectsAliveAtResetAreReportedAndRetired) {
    IDirectDraw7* pDirectDraw = driver::CreateVirtualDirectDraw();
    EXPECT_EQ(pDirectDraw->AddRef(), 2u);
    EXPECT_EQ(pDirectDraw->Release(), 1u);
    driver::ResetPlatform();
    EXPECT_EQ(driver::DirectDrawLeaksAtLastReset(), 1);
    EXPECT_EQ(driver::LiveDirectDrawObjects(), 0);
    EXPECT_EQ(pDirectDraw->FlipToGDISurface(), E_FAIL);
    EXPECT_EQ(driver::FlipToGDISurfaceCount(), 0);
}

} // namespace
