// The XInput reader: the mapping of a gamepad's state, which pads XInput reads beside
// DirectInput's, the libraries, the budget of queries of empty user indexes, and the reader
// off as without it.
#include <cstring>

#include "input/xinput_pads.h"
#include "platform/kernel/virtual_clock.h"
#include "platform/xinput/xinput_driver.h"
#include "tests/common/input_fixture.h"

namespace input_test {
namespace {

using driver::XInputLibrary;

// The path Windows gives an XInput pad's DirectInput view, and Wine's.
const char kViewPath[] = "\\\\?\\HID#VID_045E&PID_028E&IG_00#8&1f2e3d4c&0&0000#{4d1e55b2-f16f-"
                         "11cf-88cb-001111000030}";
const char kWineViewPath[] =
    "\\\\?\\hid#vid_045e&pid_028e&ig_00#1&2d595ca7&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}";

class XInputReaderTest : public InputTest {
protected:
    // A pad with an XInput view in DirectInput and a gamepad at `user`; its DirectInput
    // buttons are all held, so that a read through DirectInput shows.
    static int AddXInputPad(int user, const char* pszPath = kViewPath) {
        int pad = driver::AddPad();
        driver::SetPadDevicePath(pad, pszPath);
        for (int button = 0; button < 32; ++button)
            driver::SetPadButton(pad, button, true);
        if (user >= 0)
            driver::ConnectXInputGamepad(user);
        return pad;
    }
    void CreatedWithReader() {
        pInput->bReadXInput = true;
        Created();
        driver::ClearXInputQueries();
    }
    void Read(uint32_t index) {
        std::memset(&pad, 0xAA, sizeof pad);
        pInput->ReadPad(index, pad.dirFlags, pad.buttonFlags);
    }
    // The buttons held, as codes.
    std::vector<int> Held() const {
        std::vector<int> codes;
        for (int i = 0; i < PAD_BUTTON_COUNT; ++i)
            if (pad.buttonFlags[i] != 0)
                codes.push_back(i);
        return codes;
    }
    std::vector<int> DirFlags() const { return std::vector<int>(pad.dirFlags, pad.dirFlags + 4); }

    PadState pad;
};

using Codes = std::vector<int>;
using Dirs = std::vector<int>; // left, right, up, down

TEST_F(XInputReaderTest, EveryButtonBitAndTriggerGivesItsCode) {
    AddXInputPad(0);
    CreatedWithReader();
    ASSERT_EQ(pInput->GetPadCount(), 1u);
    struct Case {
        WORD buttons;
        BYTE left, right;
        Codes held;
        Dirs dirs;
    } cases[] = {
        {XINPUT_GAMEPAD_A, 0, 0, {0}, {0, 0, 0, 0}},
        {XINPUT_GAMEPAD_B, 0, 0, {1}, {0, 0, 0, 0}},
        {XINPUT_GAMEPAD_X, 0, 0, {2}, {0, 0, 0, 0}},
        {XINPUT_GAMEPAD_Y, 0, 0, {3}, {0, 0, 0, 0}},
        {XINPUT_GAMEPAD_LEFT_SHOULDER, 0, 0, {4}, {0, 0, 0, 0}},
        {XINPUT_GAMEPAD_RIGHT_SHOULDER, 0, 0, {5}, {0, 0, 0, 0}},
        {XINPUT_GAMEPAD_BACK, 0, 0, {6}, {0, 0, 0, 0}},
        {XINPUT_GAMEPAD_START, 0, 0, {7}, {0, 0, 0, 0}},
        {XINPUT_GAMEPAD_LEFT_THUMB, 0, 0, {8}, {0, 0, 0, 0}},
        {XINPUT_GAMEPAD_RIGHT_THUMB, 0, 0, {9}, {0, 0, 0, 0}},
        {XINPUT_GAMEPAD_DPAD_LEFT, 0, 0, {}, {1, 0, 0, 0}},
        {XINPUT_GAMEPAD_DPAD_RIGHT, 0, 0, {}, {0, 1, 0, 0}},
        {XINPUT_GAMEPAD_DPAD_UP, 0, 0, {}, {0, 0, 1, 0}},
        {XINPUT_GAMEPAD_DPAD_DOWN, 0, 0, {}, {0, 0, 0, 1}},
        // The triggers count past XINPUT_GAMEPAD_TRIGGER_THRESHOLD (30), each on its own.
        {0, 30, 30, {}, {0, 0, 0, 0}},
        {0, 31, 0, {10}, {0, 0, 0, 0}},
        {0, 0, 31, {11}, {0, 0, 0, 0}},
        {0, 255, 255, {10, 11}, {0, 0, 0, 0}},
        // The two bits no button has, and everything at once.
        {0x0C00, 0, 0, {}, {0, 0, 0, 0}},
        {0xFFFF, 255, 255, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        driver::SetXInputButtons(0, c.buttons);
        driver::SetXInputTriggers(0, c.left, c.right);
        Read(0);
        EXPECT_EQ(Held(), c.held) << std::hex << c.buttons << std::dec << " " << int(c.left) << "/"
                                  << int(c.right);
        EXPECT_EQ(DirFlags(), c.dirs) << std::hex << c.buttons;
    }
}

TEST_F(XInputReaderTest, TheLeftStickCountsFromHalfWay) {
    AddXInputPad(0);
    CreatedWithReader();
    // -32768..32767 as -100..100: 50 is reached at 16384, -50 at -16384; XInput's Y is up.
    struct Case {
        SHORT x, y;
        Dirs dirs;
    } cases[] = {
        {-16384, 0, {1, 0, 0, 0}},     {-16383, 0, {0, 0, 0, 0}}, {16383, 0, {0, 0, 0, 0}},
        {16384, 0, {0, 1, 0, 0}},      {0, 16384, {0, 0, 1, 0}},  {0, 16383, {0, 0, 0, 0}},
        {0, -16383, {0, 0, 0, 0}},     {0, -16384, {0, 0, 0, 1}}, {-32768, 32767, {1, 0, 1, 0}},
        {32767, -32768, {0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        driver::SetXInputThumbs(0, c.x, c.y, 0, 0);
        Read(0);
        EXPECT_EQ(DirFlags(), c.dirs) << c.x << "," << c.y;
        EXPECT_EQ(Held(), Codes{});
    }
    // The right stick gives nothing.
    driver::SetXInputThumbs(0, 0, 0, -32768, 32767);
    Read(0);
    EXPECT_EQ(DirFlags(), (Dirs{0, 0, 0, 0}));
}

// A plain pad and an XInput pad side by side, in both enumeration orders and with the paths
// of both systems: each pad keeps its index, the view is read through XInput only.
TEST_F(XInputReaderTest, TheDirectInputViewIsReadThroughXInputOnly) {
    struct Case {
        const char* story;
        bool bViewFirst;
        const char* pszPath;
    } cases[] = {
        {"view first, Windows path", true, kViewPath},
        {"view second, Windows path", false, kViewPath},
        {"view first, Wine path", true, kWineViewPath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        delete pInput;
        driver::ResetPlatform();
        driver::StartRecording();
        pInput = new CInput;
        int plain = -1, view = -1;
        if (c.bViewFirst) {
            view = AddXInputPad(0, c.pszPath);
            plain = driver::AddPad();
        } else {
            plain = driver::AddPad();
            view = AddXInputPad(0, c.pszPath);
        }
        driver::SetPadButton(plain, 2, true);
        CreatedWithReader();
        ASSERT_EQ(pInput->GetPadCount(), 2u);
        EXPECT_EQ(XInputPadMask(), c.bViewFirst ? 1u : 2u);
        driver::SetXInputButtons(0, XINPUT_GAMEPAD_B);
        driver::ClearDiCalls();
        Read(uint32_t(view));
        EXPECT_EQ(Held(), Codes{1});
        Read(uint32_t(plain));
        EXPECT_EQ(Held(), Codes{2});
        for (const driver::DiCall& call : driver::DiCalls())
            EXPECT_NE(call.target, DiTarget::Pad(view)) << call.text;
    }
}

// XInput's user index follows the views: the connected indexes first, in ascending order.
// A connected index beyond the views is a pad of its own after DirectInput's, with an
// identity of its own index.
TEST_F(XInputReaderTest, UserIndexesGoToTheViewsThenToPadsOfTheirOwn) {
    int first = AddXInputPad(-1);
    int second = AddXInputPad(-1);
    driver::ConnectXInputGamepad(1);
    driver::ConnectXInputGamepad(2);
    driver::ConnectXInputGamepad(3);
    CreatedWithReader();
    ASSERT_EQ(pInput->GetPadCount(), 3u);
    EXPECT_EQ(XInputPadMask(), 7u);
    const WORD marks[4] = {0, XINPUT_GAMEPAD_A, XINPUT_GAMEPAD_B, XINPUT_GAMEPAD_X};
    for (int user = 1; user < 4; ++user)
        driver::SetXInputButtons(user, marks[user]);
    Read(uint32_t(first));
    EXPECT_EQ(Held(), Codes{0}); // user 1
    Read(uint32_t(second));
    EXPECT_EQ(Held(), Codes{1}); // user 2
    Read(2);
    EXPECT_EQ(Held(), Codes{2}); // user 3, no view
    // The views keep DirectInput's identities; the pad of its own has one of its user index.
    EXPECT_EQ(pInput->pPadIdentity[0].instanceGuid, driver::PadInstanceGuid(first));
    EXPECT_EQ(pInput->pPadIdentity[1].instanceGuid, driver::PadInstanceGuid(second));
    EXPECT_STREQ(pInput->pPadIdentity[2].szProductName, "XInput Controller");
    EXPECT_STREQ(pInput->pPadIdentity[2].szInstanceName, "XInput Controller 4");
    pInput->AcquirePads(); // the pad of its own has no device to acquire
    GUID ownInstance = pInput->pPadIdentity[2].instanceGuid;
    // Another run with the same pads gives the same identity.
    ASSERT_TRUE(pInput->RebuildInBackground());
    ASSERT_EQ(pInput->GetPadCount(), 3u);
    EXPECT_EQ(pInput->pPadIdentity[2].instanceGuid, ownInstance);
}

TEST_F(XInputReaderTest, PulledOutWhileHeldLeavesNothingHeldAndEmptyIndexesWaitASecond) {
    AddXInputPad(0);
    CreatedWithReader();
    driver::SetXInputTriggers(0, 255, 0);
    Read(0);
    EXPECT_EQ(Held(), Codes{10});
    driver::DisconnectXInputGamepad(0);
    Read(0);
    EXPECT_EQ(Held(), Codes{});
    EXPECT_EQ(DirFlags(), (Dirs{0, 0, 0, 0}));
    EXPECT_EQ(driver::XInputEmptyQueries(), 1);
    // Plugged in again: read once a second has passed since the index was found empty.
    driver::ConnectXInputGamepad(0);
    driver::SetXInputButtons(0, XINPUT_GAMEPAD_Y);
    DWORD emptySince = platform::VirtualNow();
    platform::AdvanceVirtualTimeTo(emptySince + XINPUT_EMPTY_LOOK_INTERVAL - 1);
    for (int frame = 0; frame < 50; ++frame)
        Read(0);
    EXPECT_EQ(Held(), Codes{});
    EXPECT_EQ(driver::XInputEmptyQueries(), 1);
    platform::AdvanceVirtualTimeTo(emptySince + XINPUT_EMPTY_LOOK_INTERVAL);
    Read(0);
    Read(0);
    EXPECT_EQ(Held(), Codes{3});
}

// Frames with the reader on and no XInput pad query no user index; a creation (the device
// change) looks at each once.
TEST_F(XInputReaderTest, NoXInputPadMeansNoQueryPerFrame) {
    driver::AddPad();
    pInput->bReadXInput = true;
    driver::ClearXInputQueries();
    Created();
    EXPECT_EQ(driver::XInputEmptyQueries(), 4);
    for (int frame = 0; frame < 300; ++frame) {
        platform::AdvanceVirtualTimeTo(platform::VirtualNow() + 16);
        Read(0);
    }
    EXPECT_EQ(driver::XInputEmptyQueries(), 4);
    EXPECT_EQ(XInputPadMask(), 0u);
}

TEST_F(XInputReaderTest, TheFirstLibraryThereIsLoadedAndNoneMeansDirectInput) {
    struct Case {
        bool b14, b13, b910;
        std::vector<std::string> requests;
        bool bXInput;
    } cases[] = {
        {true, true, true, {"xinput1_4.dll"}, true},
        {false, true, true, {"xinput1_4.dll", "xinput1_3.dll"}, true},
        {false, false, true, {"xinput1_4.dll", "xinput1_3.dll", "xinput9_1_0.dll"}, true},
        {false, false, false, {"xinput1_4.dll", "xinput1_3.dll", "xinput9_1_0.dll"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requests.size());
        delete pInput;
        driver::ResetPlatform();
        driver::StartRecording();
        pInput = new CInput;
        driver::SetXInputLibraryPresent(XInputLibrary::XInput1_4, c.b14);
        driver::SetXInputLibraryPresent(XInputLibrary::XInput1_3, c.b13);
        driver::SetXInputLibraryPresent(XInputLibrary::XInput9_1_0, c.b910);
        AddXInputPad(0);
        driver::SetXInputButtons(0, XINPUT_GAMEPAD_A);
        CreatedWithReader();
        EXPECT_EQ(driver::LibraryLoadRequests(), c.requests);
        EXPECT_EQ(driver::XInputLibrariesHeld(), c.bXInput ? 1 : 0);
        Read(0);
        // Without XInput the pad is DirectInput's, every button of its view held.
        EXPECT_EQ(Held().size(), c.bXInput ? 1u : 32u);
        EXPECT_EQ(Boxes(), Texts{});
        // Never freed (under Wine freeing it faults a thread of XInput's): a rebuild loads it
        // once more, the release leaves it.
        ASSERT_TRUE(pInput->RebuildInBackground());
        delete pInput;
        pInput = new CInput;
        EXPECT_EQ(driver::XInputLibrariesHeld(), c.bXInput ? 2 : 0);
    }
}

// Off, XInput is never touched: no library, no path property, the view read as a plain pad.
TEST_F(XInputReaderTest, OffTheViewIsAPlainPadAndXInputIsNeverTouched) {
    AddXInputPad(0);
    driver::SetXInputButtons(0, XINPUT_GAMEPAD_A);
    ASSERT_TRUE(pInput->Create(nullptr));
    Read(0);
    EXPECT_EQ(Held().size(), 32u);
    EXPECT_EQ(driver::LibraryLoadRequests(), std::vector<std::string>{});
    EXPECT_EQ(driver::XInputEmptyQueries() + driver::XInputConnectedQueries(), 0);
    EXPECT_EQ(driver::DiCallTexts(DiMethod::GetProperty), Texts{});
    EXPECT_EQ(XInputPadMask(), 0u);
}

} // namespace
} // namespace input_test
