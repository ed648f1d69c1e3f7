// What the input system keeps of each pad's identity: after the start-up creation, after a
// rebuild that finds the pads in another order, and nothing once a creation failed.
#include <string>

#include "tests/common/input_fixture.h"

namespace input_test {
namespace {

const GUID STICK = {0x0F0D0011, 0x0000, 0x0000, {0, 0, 0x50, 0x49, 0x44, 0x56, 0x49, 0x44}};
const GUID STICK_INSTANCE = {
    0xB2A4E460, 0x1D2C, 0x11EF, {0x80, 0x01, 0x44, 0x45, 0x53, 0x54, 0, 0}};

class IdentityTest : public InputTest {
protected:
    // "product / instance" of pad i as the input system holds it.
    std::string Names(uint32_t i) const {
        return std::string(pInput->pPadIdentity[i].szProductName) + " / " +
               pInput->pPadIdentity[i].szInstanceName;
    }
};

TEST_F(IdentityTest, EachPadKeepsWhatTheEnumerationToldOfIt) {
    int pad = driver::AddPad();
    int stick = driver::AddPad();
    driver::SetPadProduct(stick, STICK, "Arcade Stick");
    driver::SetPadInstance(stick, STICK_INSTANCE, "Arcade Stick (port 2)");
    Created();
    ASSERT_EQ(pInput->GetPadCount(), 2u);
    EXPECT_EQ(Names(0), "Virtual Pad / Virtual Pad 1");
    EXPECT_EQ(pInput->pPadIdentity[0].instanceGuid, driver::PadInstanceGuid(pad));
    EXPECT_EQ(Names(1), "Arcade Stick / Arcade Stick (port 2)");
    EXPECT_EQ(pInput->pPadIdentity[1].instanceGuid, STICK_INSTANCE);
    EXPECT_EQ(pInput->pPadIdentity[1].productGuid, STICK);
}

TEST_F(IdentityTest, RebuildTakesTheIdentitiesInTheNewOrder) {
    AppState.hMainWnd = MainWindow();
    int first = driver::AddPad();
    int second = driver::AddPad();
    Created();
    driver::SetPadEnumerationOrder({second, first});
    ASSERT_TRUE(pInput->Rebuild());
    ASSERT_EQ(pInput->GetPadCount(), 2u);
    EXPECT_EQ(Names(0), "Virtual Pad / Virtual Pad 2");
    EXPECT_EQ(pInput->pPadIdentity[0].instanceGuid, driver::PadInstanceGuid(second));
    EXPECT_EQ(Names(1), "Virtual Pad / Virtual Pad 1");
}

TEST_F(IdentityTest, AFailedCreationKeepsNoIdentities) {
    AddPads(2);
    driver::InjectFault(DiTarget::Pad(1), DiMethod::SetDataFormat, DIERR_GENERIC);
    ASSERT_FALSE(pInput->Create(nullptr));
    EXPECT_EQ(pInput->pPadIdentity, nullptr);
    EXPECT_EQ(PadEnumList.pIdentity, nullptr);
}

} // namespace
} // namespace input_test
