// A config.sav bound while the pad was read through DirectInput answers the same inputs once
// the game reads it through XInput.
#include "keyconfig/load_key_config.h"
#include "keyconfig/pad_identity.h"
#include "keyconfig/player_input.h"
#include "keyconfig/save_key_config.h"
#include "platform/xinput/xinput_driver.h"
#include "tests/common/input_fixture.h"

namespace input_test {
namespace {

// The DirectInput view of an XInput pad numbers its buttons A, B, X, Y, LB, RB, Back, Start,
// left stick, right stick (as measured under Wine with an Xbox 360 controller).
struct Press {
    const char* story;
    int diButton; // -1: none
    LONG diX, diY;
    WORD xinputButtons;
    SHORT thumbX, thumbY;
    uint8_t heldSlots; // of player 1
};
const Press kPresses[] = {
    {"A", 0, 0, 0, XINPUT_GAMEPAD_A, 0, 0, 1 << KEYSLOT_BUTTON1},
    {"LB", 4, 0, 0, XINPUT_GAMEPAD_LEFT_SHOULDER, 0, 0, 1 << KEYSLOT_BUTTON2},
    {"Start", 7, 0, 0, XINPUT_GAMEPAD_START, 0, 0, 1 << KEYSLOT_BUTTON3},
    {"right stick press", 9, 0, 0, XINPUT_GAMEPAD_RIGHT_THUMB, 0, 0, 1 << KEYSLOT_BUTTON4},
    {"B, bound nowhere", 1, 0, 0, XINPUT_GAMEPAD_B, 0, 0, 0},
    {"stick up", -1, 0, -100, 0, 0, 32767, 1 << KEYSLOT_UP},
    {"stick left and down", -1, -100, 100, 0, -32768, -32768,
     (1 << KEYSLOT_LEFT) | (1 << KEYSLOT_DOWN)},
    {"stick right", -1, 100, 0, 0, 32767, 0, 1 << KEYSLOT_RIGHT},
};

class XInputBindings : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        view = driver::AddPad();
        driver::SetPadDevicePath(view, "\\\\?\\hid#vid_045e&pid_028e&ig_00#1&0&0&0#{x}");
        driver::ConnectXInputGamepad(0);
    }
    // Setting 1 for every player, player 1's slots on pad 1: the four directions, then buttons
    // A, LB, Start and the right stick as the dialog stored them (DirectInput's numbers).
    static void SaveBoundFile() {
        KeyAssignTable table;
        for (KeySetting& setting : table.setting)
            for (KeyAssign& slot : setting.slot)
                slot = {KEYASSIGN_UNDEF, KEYASSIGN_UNDEF};
        const int16_t codes[SLOT_COUNT] = {
            PAD_DIR_UP, PAD_DIR_DOWN, PAD_DIR_LEFT, PAD_DIR_RIGHT, 0, 4, 7, 9};
        for (int k = 0; k < SLOT_COUNT; ++k)
            table.setting[0].slot[k] = {0, codes[k]};
        PlayerSettingMap map = {};
        ASSERT_TRUE(SaveKeyConfig(&table, &map, nullptr));
    }
    uint8_t HeldAfter(const KeyAssignTable& table, const PlayerSettingMap& map) {
        CPlayerInput players;
        EXPECT_TRUE(players.Update(&table, &map, pInput));
        return players.heldSlots[0];
    }
    int view = -1;
};

TEST_F(XInputBindings, AFileBoundThroughDirectInputReadsTheSameThroughXInput) {
    SaveBoundFile();
    for (bool bReader : {false, true}) {
        delete pInput;
        pInput = new CInput;
        pInput->bReadXInput = bReader;
        ASSERT_TRUE(pInput->Create(nullptr));
        KeyAssignTable table;
        PlayerSettingMap map;
        ASSERT_TRUE(LoadKeyConfig(&table, &map, nullptr));
        for (const Press& press : kPresses) {
            SCOPED_TRACE(std::string(press.story) +
                         (bReader ? " through XInput" : " through DirectInput"));
            for (int button = 0; button < 32; ++button)
                driver::SetPadButton(view, button, button == press.diButton);
            driver::SetPadAxes(view, driver::PadAxisRawFor(press.diX),
                               driver::PadAxisRawFor(press.diY));
            driver::SetXInputButtons(0, press.xinputButtons);
            driver::SetXInputThumbs(0, press.thumbX, press.thumbY, 0, 0);
            if (bReader) { // the DirectInput view must not count
                for (int button = 0; button < 32; ++button)
                    driver::SetPadButton(view, button, true);
                driver::SetPadAxes(view, driver::PadAxisRawFor(-100), driver::PadAxisRawFor(-100));
            }
            EXPECT_EQ(int(HeldAfter(table, map)), int(press.heldSlots));
        }
    }
}

// config.pad remembers the controller by its DirectInput view: started again with the
// controller first in the enumeration and at another user index, its LT binding follows it.
TEST_F(XInputBindings, AControllerAtAnotherUserIndexKeepsItsBindingsThroughConfigPad) {
    delete pInput;
    driver::ResetPlatform();
    driver::StartRecording();
    int plain = driver::AddPad();
    int controller = driver::AddPad();
    driver::SetPadDevicePath(controller, "\\\\?\\HID#VID_045E&PID_028E&IG_00#1&0&0&0#{x}");
    driver::ConnectXInputGamepad(0);

    // The first start: the controller is PAD2; setting 1's Button 1 is its LT.
    pInput = new CInput;
    pInput->bReadXInput = true;
    ASSERT_TRUE(pInput->Create(nullptr));
    UsePadIdentityFile(pInput);
    KeyAssignTable table;
    for (KeySetting& setting : table.setting)
        for (KeyAssign& slot : setting.slot)
            slot = {KEYASSIGN_UNDEF, KEYASSIGN_UNDEF};
    table.setting[0].slot[KEYSLOT_BUTTON1] = {1, 10};
    PlayerSettingMap map = {};
    ASSERT_TRUE(SaveKeyConfig(&table, &map, nullptr, nullptr)); // config.pad: the pads present
    UsePadIdentityFile(nullptr);
    delete pInput;

    // The next start: the controller enumerates first, at user index 2.
    driver::SetPadEnumerationOrder({controller, plain});
    driver::DisconnectXInputGamepad(0);
    driver::ConnectXInputGamepad(2);
    pInput = new CInput;
    pInput->bReadXInput = true;
    ASSERT_TRUE(pInput->Create(nullptr));
    UsePadIdentityFile(pInput);
    KeyAssignTable loaded;
    PlayerSettingMap loadedMap;
    TablePads loadedPads = {};
    ASSERT_TRUE(LoadKeyConfig(&loaded, &loadedMap, nullptr, &loadedPads));
    UsePadIdentityFile(nullptr);
    EXPECT_EQ(loaded.setting[0].slot[KEYSLOT_BUTTON1].device, 0);
    EXPECT_EQ(loaded.setting[0].slot[KEYSLOT_BUTTON1].code, 10);
    driver::SetXInputTriggers(2, 255, 0);
    EXPECT_EQ(int(HeldAfter(loaded, loadedMap)), 1 << KEYSLOT_BUTTON1);
    driver::SetXInputTriggers(2, 0, 255);
    EXPECT_EQ(int(HeldAfter(loaded, loadedMap)), 0);
}

} // namespace
} // namespace input_test
