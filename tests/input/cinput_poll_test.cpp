// Polling the keyboard and the pads, with recovery of lost devices.
#include <cstring>

#include "tests/common/input_fixture.h"

namespace input_test {
namespace {

class PollTest : public InputTest {
protected:
    // Fills both arrays with a marker, so that every byte written shows.
    void ReadPad(uint32_t index) {
        std::memset(&pad, 0xAA, sizeof pad);
        pInput->ReadPad(index, pad.dirFlags, pad.buttonFlags);
    }
    static bool Untouched(const BYTE* bytes, size_t size) {
        for (size_t i = 0; i < size; ++i)
            if (bytes[i] != 0xAA)
                return false;
        return true;
    }
    static bool AllZero(const BYTE* bytes, size_t size) {
        for (size_t i = 0; i < size; ++i)
            if (bytes[i] != 0)
                return false;
        return true;
    }

    // A device read whose state read answers `first` and, when retried, `second`.
    struct ReadFaults {
        const char* story;
        HRESULT first;
        HRESULT second;
        BYTE expected;
    };
    static void InjectReadFaults(DiTarget target, const ReadFaults& faults) {
        driver::InjectFault(target, DiMethod::GetDeviceState, faults.first);
        if (faults.second != DI_OK)
            driver::InjectFault(target, DiMethod::GetDeviceState, faults.second);
    }

    // The direction flags: left, right, up, down.
    using Flags = std::vector<int>;
    Flags DirFlags() const { return Flags(pad.dirFlags, pad.dirFlags + 4); }

    PadState pad;
    KeyboardState keys;
};

TEST_F(PollTest, AxesCountFromHalfWay) {
    int index = AddPads(1);
    Created();
    struct Case {
        LONG x, y;
        BYTE left, right, up, down;
    } cases[] = {
        {-50, 0, 1, 0, 0, 0},    {-49, 0, 0, 0, 0, 0},    {49, 0, 0, 0, 0, 0}, {50, 0, 0, 1, 0, 0},
        {0, -50, 0, 0, 1, 0},    {0, -49, 0, 0, 0, 0},    {0, 49, 0, 0, 0, 0}, {0, 50, 0, 0, 0, 1},
        {-100, 100, 1, 0, 0, 1}, {100, -100, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        driver::SetPadAxes(index, driver::PadAxisRawFor(c.x), driver::PadAxisRawFor(c.y));
        ReadPad(0);
        EXPECT_EQ(pad.dirFlags[0], c.left) << c.x << "," << c.y;
        EXPECT_EQ(pad.dirFlags[1], c.right) << c.x << "," << c.y;
        EXPECT_EQ(pad.dirFlags[2], c.up) << c.x << "," << c.y;
        EXPECT_EQ(pad.dirFlags[3], c.down) << c.x << "," << c.y;
    }
}

// A D-pad reported as hat 0, read into the direction flags once the game asks for it.
struct HatCase {
    DWORD pov;
    BYTE left, right, up, down;
};
const HatCase kHatCases[] = {
    {0, 0, 0, 1, 0},          {4500, 0, 1, 1, 0},   {9000, 0, 1, 0, 0},       {13500, 0, 1, 0, 1},
    {18000, 0, 0, 0, 1},      {22500, 1, 0, 0, 1},  {27000, 1, 0, 0, 0},      {31500, 1, 0, 1, 0},
    {2249, 0, 0, 1, 0},       {2250, 0, 1, 1, 0},   {6749, 0, 1, 1, 0},       {6750, 0, 1, 0, 0},
    {20249, 0, 0, 0, 1},      {20250, 1, 0, 0, 1},  {33749, 1, 0, 1, 0},      {33750, 0, 0, 1, 0},
    {35999, 0, 0, 1, 0},      {0xFFFF, 0, 0, 0, 0}, {0xFFFFFFFF, 0, 0, 0, 0}, {36000, 0, 0, 0, 0},
    {0x0001FFFF, 0, 0, 0, 0},
};

TEST_F(PollTest, HatSectorsSetTheirDirectionsBesideTheAxes) {
    int index = AddPads(1);
    pInput->bReadHat = true;
    Created();
    for (const HatCase& c : kHatCases) {
        driver::SetPadHat(index, c.pov);
        driver::SetPadAxes(index, driver::kPadAxisRawCentre, driver::kPadAxisRawCentre);
        ReadPad(0);
        EXPECT_EQ(DirFlags(), (Flags{c.left, c.right, c.up, c.down})) << c.pov;
        // The stick pushed right: its flag joins the hat's, each flag still 1 or 0.
        driver::SetPadAxes(index, driver::PadAxisRawFor(100), driver::kPadAxisRawCentre);
        ReadPad(0);
        EXPECT_EQ(DirFlags(), (Flags{c.left, 1, c.up, c.down})) << c.pov;
    }
}

TEST_F(PollTest, HatMovesNothingUnlessTheGameAsksForIt) {
    int index = AddPads(1);
    Created();
    for (const HatCase& c : kHatCases) {
        driver::SetPadHat(index, c.pov);
        ReadPad(0);
        EXPECT_EQ(DirFlags(), (Flags{0, 0, 0, 0})) << c.pov;
    }
}

// A failed read leaves the record cleared, whose hat would read north: it counts as no hat.
TEST_F(PollTest, HatCountsOnlyFromAReadThatWorked) {
    const ReadFaults cases[] = {
        {"an unexpected failure", DIERR_GENERIC, DI_OK, 0},
        {"not acquired", DIERR_NOTACQUIRED, DI_OK, 0},
        {"input lost twice", DIERR_INPUTLOST, DIERR_INPUTLOST, 0},
        {"input lost, then read", DIERR_INPUTLOST, DI_OK, 1},
    };
    int index = AddPads(1);
    pInput->bReadHat = true;
    Created();
    driver::SetPadHat(index, 9000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        InjectReadFaults(DiTarget::Pad(index), c);
        ReadPad(0);
        EXPECT_EQ(DirFlags(), (Flags{0, c.expected, 0, 0})) << "right";
    }
}

TEST_F(PollTest, AnyBitOfAButtonByteIsAPress) {
    int index = AddPads(1);
    Created();
    driver::SetPadButtonByte(index, 0, 0x01);
    driver::SetPadButtonByte(index, 1, 0x80);
    driver::SetPadButtonByte(index, 31, 0x01);
    ReadPad(0);
    for (int button = 0; button < 32; ++button)
        EXPECT_EQ(pad.buttonFlags[button], button == 0 || button == 1 || button == 31 ? 1 : 0)
            << button;
    EXPECT_TRUE(AllZero(pad.dirFlags, 4)) << "a centred pad";
}

TEST_F(PollTest, IndexAtOrPastTheCountWritesNothing) {
    AddPads(2);
    Created();
    driver::ClearDiCalls();
    for (uint32_t index : {2u, 3u, 0xFFFFFFFFu}) {
        ReadPad(index);
        EXPECT_TRUE(Untouched(pad.dirFlags, 4) && Untouched(pad.buttonFlags, 32)) << index;
    }
    EXPECT_TRUE(driver::DiCalls().empty());

    CInput empty;
    std::memset(&pad, 0xAA, sizeof pad);
    empty.ReadPad(0, pad.dirFlags, pad.buttonFlags);
    EXPECT_TRUE(Untouched(pad.dirFlags, 4) && Untouched(pad.buttonFlags, 32));
}

TEST_F(PollTest, PadThatLostItsAccessIsReacquiredAndReadAgain) {
    int index = AddPads(1);
    Created();
    driver::SetPadButton(index, 2, true);
    driver::LoseAccess(DiTarget::Pad(index));
    driver::ClearDiCalls();
    ReadPad(0);
    EXPECT_EQ(driver::DiCallTexts(),
              (Texts{"pad 0: Poll()", "pad 0: GetDeviceState(80)", "pad 0: Acquire()",
                     "pad 0: Poll()", "pad 0: GetDeviceState(80)"}));
    EXPECT_EQ(driver::DebugTraces(), Texts{"JOY入力デバイスのアクセス権を失っているので再取得\n"});
    EXPECT_EQ(pad.buttonFlags[2], 1);
}

TEST_F(PollTest, PadFailingOtherwiseIsNotRetriedAndReadsAsReleased) {
    int index = AddPads(1);
    Created();
    driver::SetPadButton(index, 2, true);
    driver::SetPadAxes(index, driver::kPadAxisRawMin, driver::kPadAxisRawMin);
    for (HRESULT failure : {DIERR_NOTACQUIRED, DIERR_GENERIC}) {
        driver::InjectFault(DiTarget::Pad(index), DiMethod::GetDeviceState, failure);
        driver::ClearDiCalls();
        ReadPad(0);
        EXPECT_EQ(driver::DiCallTexts(), (Texts{"pad 0: Poll()", "pad 0: GetDeviceState(80)"}));
        EXPECT_TRUE(AllZero(pad.dirFlags, 4) && AllZero(pad.buttonFlags, 32));
    }
    EXPECT_TRUE(driver::DebugTraces().empty());
}

TEST_F(PollTest, APadThatGaveItsAcquisitionUpReadsAgainOnceAcquired) {
    int first = AddPads(2);
    Created();
    driver::SetPadButton(first + 1, 2, true);
    pInput->ppPad[1]->Unacquire(); // as the foreground mode does when the focus goes
    ReadPad(1);
    EXPECT_TRUE(AllZero(pad.buttonFlags, 32));
    driver::ClearDiCalls();
    pInput->AcquirePads();
    EXPECT_EQ(driver::DiCallTexts(), (Texts{"pad 0: Acquire()", "pad 1: Acquire()"}));
    ReadPad(1);
    EXPECT_EQ(pad.buttonFlags[2], 1);
}

TEST_F(PollTest, KeyboardIsReadAsItIs) {
    Created();
    driver::SetKeyboardKey(DIK_X, true);
    std::memset(keys, 0, sizeof keys);
    pInput->ReadKeyboard(keys);
    EXPECT_EQ(keys[DIK_X], 0x80);
    EXPECT_EQ(driver::DiCallTexts(), Texts{"keyboard: GetDeviceState(256)"});
}

// A keyboard without access is acquired and read once more; whatever that second read
// answers, the call ends there: no third read, no rebuild.
TEST_F(PollTest, KeyboardWithoutAccessIsReacquiredAndReadOnceMore) {
    const ReadFaults cases[] = {
        {"input lost, then read", DIERR_INPUTLOST, DI_OK, 0x80},
        {"not acquired, then read", DIERR_NOTACQUIRED, DI_OK, 0x80},
        {"input lost twice", DIERR_INPUTLOST, DIERR_INPUTLOST, 0},
        {"not acquired, then an unexpected failure", DIERR_NOTACQUIRED, DIERR_GENERIC, 0},
    };
    Created();
    driver::SetKeyboardKey(DIK_X, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        InjectReadFaults(DiTarget::Keyboard(), c);
        IDirectInputDevice7A* pKeyboard = pInput->pKeyboard;
        driver::ClearDiCalls();
        driver::ClearDebugTraces();
        std::memset(keys, 0, sizeof keys);
        pInput->ReadKeyboard(keys);
        EXPECT_EQ(driver::DiCallTexts(),
                  (Texts{"keyboard: GetDeviceState(256)", "keyboard: Acquire()",
                         "keyboard: GetDeviceState(256)"}));
        EXPECT_EQ(driver::DebugTraces(), Texts{"入力デバイスのアクセス権を失っているので再取得\n"});
        EXPECT_EQ(keys[DIK_X], c.expected);
        EXPECT_EQ(pInput->pKeyboard, pKeyboard);
    }
}

TEST_F(PollTest, UnexpectedKeyboardResultRebuildsEverything) {
    AppState.hMainWnd = MainWindow();
    AddPads(1);
    Created();
    for (HRESULT unexpected : {DIERR_GENERIC, S_FALSE}) {
        SCOPED_TRACE(driver::HResultName(unexpected));
        AddPads(1); // found by the rebuild
        driver::InjectFault(DiTarget::Keyboard(), DiMethod::GetDeviceState, unexpected);
        driver::ClearDiCalls();
        driver::ClearDebugTraces();
        pInput->ReadKeyboard(keys);
        EXPECT_EQ(driver::DebugTraces(), Texts{"予想外のときには初期化しなおす\n"});
        EXPECT_EQ(driver::DiCallTexts(DiMethod::DirectInputCreateEx).size(), 1u);
        EXPECT_EQ(driver::DiCallTexts(DiMethod::GetDeviceState).size(), 1u) << "not read again";
        EXPECT_EQ(pInput->GetPadCount(),
                  uint32_t(driver::DiCallTexts(DiMethod::Acquire).size() - 1));
    }
    EXPECT_EQ(pInput->GetPadCount(), 3u);
}

TEST_F(PollTest, WithoutAKeyboardTheFirstReadRebuildsThenReads) {
    AppState.hMainWnd = MainWindow();
    driver::InjectFault(DiTarget::Keyboard(), DiMethod::CreateDeviceEx, DIERR_GENERIC);
    ASSERT_FALSE(pInput->Create(nullptr));
    driver::SetKeyboardKey(DIK_Q, true);
    std::memset(keys, 0, sizeof keys);
    pInput->ReadKeyboard(keys);
    EXPECT_NE(pInput->pKeyboard, nullptr);
    EXPECT_EQ(keys[DIK_Q], 0x80);
}

TEST_F(PollTest, WithoutAKeyboardAndAFailingRebuildTheStateIsUntouched) {
    AppState.hMainWnd = MainWindow();
    driver::InjectFault(DiTarget::DirectInput(), DiMethod::DirectInputCreateEx, DIERR_GENERIC,
                        driver::FaultRepeat::Always);
    ASSERT_FALSE(pInput->Create(nullptr));
    std::memset(keys, 0xAA, sizeof keys);
    pInput->ReadKeyboard(keys);
    EXPECT_TRUE(Untouched(keys, sizeof keys));
    EXPECT_EQ(driver::DiCallTexts(DiMethod::DirectInputCreateEx).size(), 2u) << "rebuilt";
    EXPECT_EQ(Boxes(), Texts{"DirectInputの作成に失敗しました。"}) << "warned at start-up only";
}

// A failing rebuild warns once per outage: the reads go on retrying it without a box, and
// the first one that succeeds brings the keyboard back; a later outage warns again.
TEST_F(PollTest, AnOutageWarnsOnceWhileEveryReadTriesToRecover) {
    AppState.hMainWnd = MainWindow();
    Created();
    driver::InjectFault(DiTarget::Keyboard(), DiMethod::GetDeviceState, DIERR_GENERIC);
    driver::InjectFault(DiTarget::Keyboard(), DiMethod::SetCooperativeLevel, E_HANDLE,
                        driver::FaultRepeat::Always);
    for (int tick = 0; tick < 4; ++tick)
        pInput->ReadKeyboard(keys);
    EXPECT_EQ(Boxes(), Texts{"キーボードのモード設定に失敗しました。"});
    EXPECT_EQ(driver::DiCallTexts(DiMethod::DirectInputCreateEx).size(), 4u)
        << "every read tries to rebuild";

    driver::ClearFaults();
    driver::SetKeyboardKey(DIK_J, true);
    std::memset(keys, 0, sizeof keys);
    pInput->ReadKeyboard(keys);
    EXPECT_EQ(keys[DIK_J], 0x80) << "recovered";

    driver::InjectFault(DiTarget::Keyboard(), DiMethod::GetDeviceState, DIERR_GENERIC);
    driver::InjectFault(DiTarget::DirectInput(), DiMethod::DirectInputCreateEx, DIERR_GENERIC);
    pInput->ReadKeyboard(keys);
    EXPECT_EQ(Boxes(), (Texts{"キーボードのモード設定に失敗しました。",
                              "DirectInputの作成に失敗しました。"}));
}

// The capture timer keeps polling while a failed rebuild's warning is up. Those reads find
// a rebuild under way: they read nothing, rebuild nothing and show no second warning.
TEST_F(PollTest, ReadsWhileARebuildWarnsDoNothing) {
    AppState.hMainWnd = MainWindow();
    AddPads(1);
    Created();
    driver::InjectFault(DiTarget::Keyboard(), DiMethod::GetDeviceState, DIERR_GENERIC);
    driver::InjectFault(DiTarget::DirectInput(), DiMethod::DirectInputCreateEx, DIERR_GENERIC,
                        driver::FaultRepeat::Always);
    size_t callsBefore = 0, callsAfter = 0;
    bool untouched = false;
    OnWarning([&] {
        callsBefore = driver::DiCalls().size();
        for (int tick = 0; tick < 5; ++tick) {
            BYTE inner[256];
            std::memset(inner, 0xAA, sizeof inner);
            pInput->ReadKeyboard(inner);
            untouched = Untouched(inner, sizeof inner);
            ReadPad(0);
        }
        callsAfter = driver::DiCalls().size();
    });

    pInput->ReadKeyboard(keys);

    EXPECT_EQ(Boxes(), Texts{"DirectInputの作成に失敗しました。"});
    EXPECT_EQ(callsAfter, callsBefore) << "no DirectInput call while the warning is up";
    EXPECT_TRUE(untouched);
    EXPECT_TRUE(Untouched(pad.dirFlags, 4)) << "no pads while the warning is up";
    EXPECT_FALSE(pInput->bRebuilding);

    // Once the warning is gone, the next read tries again, without a second warning.
    driver::OnFlipToGDISurface(nullptr);
    driver::ClearDiCalls();
    pInput->ReadKeyboard(keys);
    EXPECT_EQ(driver::DiCallTexts(DiMethod::DirectInputCreateEx).size(), 1u);
    EXPECT_EQ(Boxes().size(), 1u);
}

} // namespace
} // namespace input_test
