// CPlayerInput as a game uses it each frame: the built-in bindings answer to their keys, pad
// buttons and directions; values the dialog cannot show, pads that are not there and players
// without a setting answer to nothing; each update reads every device it needs once.
#include <cstring>
#include <vector>

#include "tests/common/input_fixture.h"
#include "tests/common/key_assign_compare.h"
#include "keyconfig/saved/default_config.h"
#include "keyconfig/player_input.h"

namespace input_test {
namespace {

constexpr int PLAYER1 = 0, PLAYER2 = 1, PLAYER3 = 2;
constexpr uint8_t ALL_SLOTS = 0xFF;

class PlayerInputTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        AppState.hMainWnd = MainWindow(); // so that a rebuild can make foreground devices
        FillDefaultTable(&table);
        FillDefaultPlayerMap(&map);
    }

    // Pads 0 .. count-1 attached, the input system created, the call log empty.
    void CreatedWithPads(int count) {
        AddPads(count);
        Created();
    }

    bool Update() { return players.Update(&table, &map, pInput); }

    // The slots held by a player, bit k for slot k, as IsHeld answers.
    uint8_t Held(int player) const {
        uint8_t mask = 0;
        for (int k = 0; k < SLOT_COUNT; ++k)
            if (players.IsHeld(player, k))
                mask = uint8_t(mask | 1 << k);
        return mask;
    }

    static void HoldEveryKey() {
        BYTE keys[256];
        std::memset(keys, 0x80, sizeof keys);
        driver::SetKeyboardState(keys);
    }

    static void HoldEverythingOn(int pad, LONG x, LONG y) {
        for (int b = 0; b < 32; ++b)
            driver::SetPadButton(pad, b, true);
        driver::SetPadAxes(pad, driver::PadAxisRawFor(x), driver::PadAxisRawFor(y));
    }

    KeyAssignTable table;
    PlayerSettingMap map;
    CPlayerInput players;
};

TEST_F(PlayerInputTest, AKeyIsHeldWhileDownAndPressedOnlyOnTheFirstUpdate) {
    CreatedWithPads(0);
    struct {
        const char* story;
        bool bDown;
        bool bHeld;
        bool bPressed;
    } frames[] = {
        {"Up arrow goes down", true, true, true},
        {"still down", true, true, false},
        {"released", false, false, false},
        {"down again", true, true, true},
    };
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.story);
        driver::SetKeyboardKey(DIK_UP, frame.bDown);
        ASSERT_TRUE(Update());
        EXPECT_EQ(players.IsHeld(PLAYER1, KEYSLOT_UP), frame.bHeld);
        EXPECT_EQ(players.IsPressed(PLAYER1, KEYSLOT_UP), frame.bPressed);
        EXPECT_EQ(Held(PLAYER1) & ~1, 0) << "no other slot";
        EXPECT_EQ(Held(PLAYER2), 0);
    }
}

// Bit 7 of a key's byte holds it, whatever the other bits say.
TEST_F(PlayerInputTest, AKeyIsHeldWhenBitSevenOfItsByteIsSet) {
    CreatedWithPads(0);
    const struct {
        BYTE value;
        bool bHeld;
    } bytes[] = {{0x80, true}, {0x81, true}, {0xFF, true}, {0x7F, false}, {0x01, false}};
    for (const auto& byte : bytes) {
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << int(byte.value));
        BYTE keys[256] = {};
        keys[DIK_UP] = byte.value;
        driver::SetKeyboardState(keys);
        ASSERT_TRUE(Update());
        EXPECT_EQ(players.IsHeld(PLAYER1, KEYSLOT_UP), byte.bHeld);
    }
}

// K is Button4 of setting 0 and Button2 of setting 1: players 1 and 2 both have it.
TEST_F(PlayerInputTest, TheDefaultsKHoldsASlotOfPlayersOneAndTwo) {
    CreatedWithPads(0);
    driver::SetKeyboardKey(DIK_K, true);
    ASSERT_TRUE(Update());
    EXPECT_EQ(Held(PLAYER1), 1 << KEYSLOT_BUTTON4);
    EXPECT_EQ(Held(PLAYER2), 1 << KEYSLOT_BUTTON2);
}

// The direction flags are ordered left, right, up, down; the slots up, down, left, right.
TEST_F(PlayerInputTest, PadDirectionsAndButtonsHoldTheirOwnSlots) {
    CreatedWithPads(1); // player 3's setting 2 is pad 1
    struct {
        const char* what;
        LONG x, y;
        int button; // -1: none
        int slot;
    } inputs[] = {
        {"up", 0, -100, -1, KEYSLOT_UP},        {"down", 0, 100, -1, KEYSLOT_DOWN},
        {"left", -100, 0, -1, KEYSLOT_LEFT},    {"right", 100, 0, -1, KEYSLOT_RIGHT},
        {"button 1", 0, 0, 0, KEYSLOT_BUTTON1}, {"button 4", 0, 0, 3, KEYSLOT_BUTTON4},
    };
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.what);
        driver::SetPadAxes(0, driver::PadAxisRawFor(input.x), driver::PadAxisRawFor(input.y));
        for (int b = 0; b < 32; ++b)
            driver::SetPadButton(0, b, b == input.button);
        ASSERT_TRUE(Update());
        EXPECT_EQ(Held(PLAYER3), 1 << input.slot);
    }
}

// A pad whose D-pad is a hat, in a game that reads hats: the D-pad holds the pad's direction
// slots for as long as it is held, the diagonals two at once.
TEST_F(PlayerInputTest, AHeldDpadOfAHatPadHoldsItsDirections) {
    pInput->bReadHat = true;
    CreatedWithPads(1); // player 3's setting 2 is pad 1
    struct {
        const char* story;
        DWORD hat;
        uint8_t held;
        bool bUpPressed;
    } frames[] = {
        {"D-pad up", 0, 1 << KEYSLOT_UP, true},
        {"still up", 0, 1 << KEYSLOT_UP, false},
        {"rolled on to up-left", 31500, 1 << KEYSLOT_UP | 1 << KEYSLOT_LEFT, false},
        {"down-right", 13500, 1 << KEYSLOT_DOWN | 1 << KEYSLOT_RIGHT, false},
        {"released", driver::kPadHatCentred, 0, false},
    };
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.story);
        driver::SetPadHat(0, frame.hat);
        ASSERT_TRUE(Update());
        EXPECT_EQ(Held(PLAYER3), frame.held);
        EXPECT_EQ(players.IsPressed(PLAYER3, KEYSLOT_UP), frame.bUpPressed);
    }
}

// Every key and every pad button down, each pad pushed up and left: a slot is held only when
// its value is one the dialog shows, for a pad that is there.
TEST_F(PlayerInputTest, OnlyValuesTheDialogCanShowAreEverHeld) {
    CreatedWithPads(2);
    HoldEveryKey();
    HoldEverythingOn(0, -100, -100);
    HoldEverythingOn(1, -100, -100);
    struct {
        KeyAssign assign;
        bool bHeld;
    } values[] = {
        {{KEYASSIGN_UNDEF, KEYASSIGN_UNDEF}, false},
        {{KEYASSIGN_UNDEF, 30}, false},
        {{KEYASSIGN_UNDEF, 0}, false},
        {{KEYASSIGN_KEYBOARD, KEYASSIGN_UNDEF}, false},
        {{KEYASSIGN_KEYBOARD, -1}, false},
        {{KEYASSIGN_KEYBOARD, 256}, false},
        {{KEYASSIGN_KEYBOARD, 32767}, false},
        {{KEYASSIGN_KEYBOARD, -32768}, false},
        {{KEYASSIGN_KEYBOARD, 0}, true},
        {{KEYASSIGN_KEYBOARD, 84}, true}, // no name, but a scan code
        {{KEYASSIGN_KEYBOARD, 255}, true},
        {{-2, 0}, false},
        {{-999, -1}, false},
        {{-1001, 3}, false},
        {{-32768, 0}, false},
        {{0, -5}, false},
        {{0, 32}, false},
        {{1, KEYASSIGN_UNDEF}, false},
        {{1, 32767}, false},
        {{0, 0}, true},
        {{1, 31}, true},
        {{1, PAD_DIR_UP}, true},
        {{1, PAD_DIR_LEFT}, true},
        {{1, PAD_DIR_DOWN}, false},
        {{1, PAD_DIR_RIGHT}, false},
        {{2, 0}, false}, // the pad count is 2
        {{16, 0}, false},
        {{32767, PAD_DIR_UP}, false},
    };
    for (const auto& value : values) {
        SCOPED_TRACE(testing::Message() << value.assign);
        for (KeyAssign& slot : table.setting[0].slot)
            slot = value.assign;
        ASSERT_TRUE(Update());
        EXPECT_EQ(Held(PLAYER1), value.bHeld ? ALL_SLOTS : 0);
    }
}

// Setting s answers to key s + 2; player 1's map byte takes every value. Under the address
// sanitizer a byte that indexed the table outside its nine settings would stop the test.
TEST_F(PlayerInputTest, AMapByteThatIsNoSettingGivesNothingAndReadsNoTable) {
    CreatedWithPads(0);
    HoldEveryKey();
    for (int s = 0; s < SETTING_COUNT; ++s)
        table.setting[s].slot[KEYSLOT_UP] = KeyAssign{KEYASSIGN_KEYBOARD, int16_t(s + 2)};
    for (int byte = 0; byte < 256; ++byte) {
        map.player[0] = int8_t(uint8_t(byte));
        ASSERT_TRUE(Update());
        EXPECT_EQ(players.IsHeld(PLAYER1, KEYSLOT_UP), byte < SETTING_COUNT) << byte;
        EXPECT_EQ(GetPlayerSetting(&map, PLAYER1),
                  byte < SETTING_COUNT ? byte : PLAYER_SETTING_NONE)
            << byte;
    }
}

// The keyboard once, then each pad some player uses once, in ascending order: not pad 1,
// which nobody uses, nor pad 7, which is not there, nor those of a player without a setting.
TEST_F(PlayerInputTest, EachUpdateReadsTheKeyboardAndEachUsedPadOnce) {
    CreatedWithPads(3);
    map = PlayerSettingMap{{4, 2, 4, 0, int8_t(200)}}; // pads 2, 0, 2, the keyboard, none
    table.setting[0].slot[KEYSLOT_BUTTON1] = KeyAssign{7, 0};
    table.setting[0].slot[KEYSLOT_BUTTON2] = KeyAssign{2, 1};
    table.setting[8].slot[0] = KeyAssign{1, 0}; // setting 9: only the byte 200 could reach it
    ASSERT_TRUE(Update());
    EXPECT_EQ(driver::DiCallTexts(),
              (Texts{"keyboard: GetDeviceState(256)", "pad 0: Poll()", "pad 0: GetDeviceState(80)",
                     "pad 2: Poll()", "pad 2: GetDeviceState(80)"}));
}

// A keyboard read that fails unexpectedly rebuilds the input system, which finds a pad
// attached since the last update; the pad count is taken after that read, so the new pad is
// read at once.
TEST_F(PlayerInputTest, ThePadCountIsTakenAfterTheKeyboardReadRebuilt) {
    CreatedWithPads(1);
    map.player[0] = 3; // setting 3 is pad index 1
    ASSERT_TRUE(Update());
    int newPad = driver::AddPad();
    driver::SetPadButton(newPad, 0, true);
    driver::InjectFault(DiTarget::Keyboard(), DiMethod::GetDeviceState, DIERR_GENERIC);
    ASSERT_TRUE(Update());
    EXPECT_EQ(pInput->GetPadCount(), 2u);
    EXPECT_EQ(Held(PLAYER1), 1 << KEYSLOT_BUTTON1);
    EXPECT_EQ(driver::DiCallTexts(DiMethod::GetDeviceState).back(), "pad 1: GetDeviceState(80)");
}

// A pad that lost its access is recovered by ReadPad itself (acquired, read again); one that
// cannot be read holds nothing.
TEST_F(PlayerInputTest, LostPadsAreRecoveredByReadPadAndUnreadableOnesHoldNothing) {
    CreatedWithPads(1);
    map.player[0] = 2;
    driver::SetPadButton(0, 0, true);
    driver::LoseAccess(DiTarget::Pad(0));
    ASSERT_TRUE(Update());
    EXPECT_EQ(Held(PLAYER1), 1 << KEYSLOT_BUTTON1);
    EXPECT_EQ(driver::DiCallTexts(DiMethod::Acquire), Texts{"pad 0: Acquire()"});

    driver::DetachPad(0);
    ASSERT_TRUE(Update());
    EXPECT_EQ(Held(PLAYER1), 0);
}

TEST_F(PlayerInputTest, NullArgumentsHoldNothingAndReadNothing) {
    CreatedWithPads(0);
    driver::SetKeyboardKey(DIK_UP, true);
    ASSERT_TRUE(Update());
    driver::ClearDiCalls();
    EXPECT_FALSE(players.Update(nullptr, &map, pInput));
    EXPECT_EQ(Held(PLAYER1), 0);
    EXPECT_FALSE(players.Update(&table, nullptr, pInput));
    EXPECT_FALSE(players.Update(&table, &map, nullptr));
    EXPECT_TRUE(driver::DiCallTexts().empty());
    ASSERT_TRUE(Update());
    EXPECT_TRUE(players.IsPressed(PLAYER1, KEYSLOT_UP)) << "nothing was held before";

    for (int player : {-1, PLAYER_COUNT, 1000})
        EXPECT_FALSE(players.IsHeld(player, KEYSLOT_UP) || players.IsPressed(player, 0));
    for (int slot : {-1, SLOT_COUNT, 255})
        EXPECT_FALSE(players.IsHeld(PLAYER1, slot) || players.IsPressed(PLAYER1, slot));
    EXPECT_EQ(GetPlayerSetting(nullptr, PLAYER1), PLAYER_SETTING_NONE);
    EXPECT_EQ(GetPlayerSetting(&map, -1), PLAYER_SETTING_NONE);
    EXPECT_EQ(GetPlayerSetting(&map, PLAYER_COUNT), PLAYER_SETTING_NONE);
}

// As a game runs, with recording off: five players on sixteen pads, every input moving.
TEST_F(PlayerInputTest, AnUpdateWithSixteenPadsAllocatesNothing) {
    CreatedWithPads(MAX_TRACKED_PADS);
    for (int s = 0; s < SETTING_COUNT; ++s)
        for (int k = 0; k < SLOT_COUNT; ++k)
            table.setting[s].slot[k] = KeyAssign{int16_t((s * SLOT_COUNT + k) % 16), int16_t(k)};
    driver::StopRecording();
    for (int frame = 0; frame < 4; ++frame) {
        for (int pad = 0; pad < MAX_TRACKED_PADS; ++pad)
            HoldEverythingOn(pad, frame % 2 ? -100 : 100, 0);
        driver::SetKeyboardKey(DIK_UP, frame % 2 == 0);
        std::size_t before = heap_hooks::AllocationCount();
        ASSERT_TRUE(Update());
        EXPECT_EQ(heap_hooks::AllocationCount() - before, 0u) << "frame " << frame;
    }
    EXPECT_EQ(Held(PLAYER1), ALL_SLOTS);
}

} // namespace
} // namespace input_test
