// Creating the input system: the calls and their order, the two variants, the checks that
// fail it and what a failure leaves behind.
#include <algorithm>
#include <iterator>
#include <string>

#include "tests/common/input_fixture.h"

namespace input_test {
namespace {

using CreateTest = InputTest;

// An input system that was never created holds no object: destroyed, it calls nothing. The
// values a game may read are there from the start.
TEST_F(CreateTest, UncreatedInputSystemIsDestroyedWithoutACall) {
    delete new CInput;
    EXPECT_TRUE(driver::DiCalls().empty());
    EXPECT_EQ(std::vector<uint16_t>(std::begin(pInput->auxValues), std::end(pInput->auxValues)),
              (std::vector<uint16_t>{15, 4, 15, 4}));
}

// The calls that one receiver got, in their order, without the receiver's name.
Texts CallsTo(const std::string& receiver) {
    Texts calls;
    for (const std::string& text : driver::DiCallTexts())
        if (text.compare(0, receiver.size() + 2, receiver + ": ") == 0)
            calls.push_back(text.substr(receiver.size() + 2));
    return calls;
}

// Where a call stands in the whole log; the log's size when it is not there.
std::size_t PlaceOf(const std::string& call) {
    const Texts all = driver::DiCallTexts();
    return std::find(all.begin(), all.end(), call) - all.begin();
}

struct Variant {
    const char* name;
    bool (CInput::*create)(const char*);
    const char* cooperation;
    const char* enumeration;
    bool tracesPadCount;
};
const Variant variants[] = {
    {"Create", &CInput::Create, "DISCL_NONEXCLUSIVE | DISCL_BACKGROUND", "DIEDFL_ALLDEVICES", true},
    {"CreateForeground", &CInput::CreateForeground, "DISCL_NONEXCLUSIVE | DISCL_FOREGROUND",
     "DIEDFL_ATTACHEDONLY", false},
};

TEST_F(CreateTest, BothVariantsMakeTheSameCallsWithTheirOwnFlags) {
    AppState.hMainWnd = MainWindow();
    for (const Variant& variant : variants) {
        SCOPED_TRACE(variant.name);
        driver::ResetPlatform();
        driver::StartRecording();
        AddPads(2);
        CInput input;
        ASSERT_TRUE((input.*variant.create)(nullptr));

        const std::string level =
            std::string("SetCooperativeLevel(0x1234, ") + variant.cooperation + ")";
        // What each object receives, in its own order.
        EXPECT_EQ(
            CallsTo("the DirectInput object"),
            (Texts{"DirectInputCreateEx(0x0700, IID_IDirectInput7A)",
                   "CreateDeviceEx(GUID_SysKeyboard, IID_IDirectInputDevice7A)",
                   std::string("EnumDevices(DIDEVTYPE_JOYSTICK, ") + variant.enumeration + ")",
                   "CreateDeviceEx(pad 0, IID_IDirectInputDevice7A)",
                   "CreateDeviceEx(pad 1, IID_IDirectInputDevice7A)"}));
        EXPECT_EQ(CallsTo("keyboard"),
                  (Texts{"SetDataFormat(c_dfDIKeyboard)", level, "Acquire()"}));
        for (const char* pad : {"pad 0", "pad 1"})
            EXPECT_EQ(CallsTo(pad),
                      (Texts{"SetDataFormat(c_dfDIJoystick)", level,
                             "SetProperty(DIPROP_AXISMODE, size 20, header 16, obj 0, DIPH_DEVICE, "
                             "DIPROPAXISMODE_ABS)",
                             "SetProperty(DIPROP_RANGE, size 24, header 16, obj DIJOFS_X, "
                             "DIPH_BYOFFSET, min -100, max 100)",
                             "SetProperty(DIPROP_RANGE, size 24, header 16, obj DIJOFS_Y, "
                             "DIPH_BYOFFSET, min -100, max 100)",
                             "Acquire()"}))
                << pad;
        // Where the order between objects is the rule: the keyboard is ready before the pads
        // are looked for, every pad is created before any is set up, and a pad is set up
        // completely before the next one.
        EXPECT_LT(PlaceOf("keyboard: Acquire()"),
                  PlaceOf(std::string("the DirectInput object: EnumDevices(DIDEVTYPE_JOYSTICK, ") +
                          variant.enumeration + ")"));
        EXPECT_LT(
            PlaceOf("the DirectInput object: CreateDeviceEx(pad 1, IID_IDirectInputDevice7A)"),
            PlaceOf("pad 0: SetDataFormat(c_dfDIJoystick)"));
        EXPECT_LT(PlaceOf("pad 0: " + level), PlaceOf("pad 1: SetDataFormat(c_dfDIJoystick)"));
        EXPECT_EQ(driver::DiCalls().size(), 20u) << "no call beyond these";
        EXPECT_EQ(driver::DiCalls()[0].instance, AppState.hInstance);
        const Texts traces = {"ジョイパッドデバイス数は", "2", "本\n"};
        EXPECT_EQ(driver::DebugTraces(), variant.tracesPadCount ? traces : Texts());
        ASSERT_EQ(input.GetPadCount(), 2u);
        EXPECT_NE(input.ppPad[0], input.ppPad[1]);
        EXPECT_TRUE(driver::MessageBoxesShown().empty());
        // The input system holds one reference on each object.
        EXPECT_EQ(driver::LiveDiObjects(),
                  (std::vector<driver::LiveObject>{{DiTarget::DirectInput(), 1},
                                                   {DiTarget::Keyboard(), 1},
                                                   {DiTarget::Pad(0), 1},
                                                   {DiTarget::Pad(1), 1}}));
    }
}

TEST_F(CreateTest, NoPadsGiveAnEmptyPadArray) {
    ASSERT_TRUE(pInput->Create(nullptr));
    EXPECT_EQ(pInput->GetPadCount(), 0u);
    EXPECT_NE(pInput->ppPad, nullptr) << "an array of no entries";
    EXPECT_EQ(driver::DebugTraces(), (Texts{"ジョイパッドデバイス数は", "0", "本\n"}));
    EXPECT_NE(pInput->pKeyboard, nullptr);
}

TEST_F(CreateTest, InstalledButUnattachedPadIsFoundOnlyByTheStartUpCreation) {
    AppState.hMainWnd = MainWindow();
    driver::AddPad(true, false);
    driver::AddPad();
    ASSERT_TRUE(pInput->Create(nullptr));
    EXPECT_EQ(pInput->GetPadCount(), 2u);

    CInput foreground;
    ASSERT_TRUE(foreground.CreateForeground(nullptr));
    EXPECT_EQ(foreground.GetPadCount(), 1u);
}

TEST_F(CreateTest, RefusedPropertiesAndAcquisitionsDoNotFailTheCreation) {
    AddPads(2);
    for (DiTarget target : {DiTarget::Keyboard(), DiTarget::Pad(0), DiTarget::Pad(1)}) {
        driver::InjectFault(target, DiMethod::Acquire, DIERR_OTHERAPPHASPRIO,
                            driver::FaultRepeat::Always);
        driver::InjectFault(target, DiMethod::SetProperty, DIERR_UNSUPPORTED,
                            driver::FaultRepeat::Always);
    }
    EXPECT_TRUE(pInput->Create(nullptr));
    EXPECT_EQ(pInput->GetPadCount(), 2u);
    EXPECT_TRUE(driver::MessageBoxesShown().empty());
}

// Every check of the creation, and every allocation in it, with three pads, the second one
// failing where a pad fails (and the first one once).
struct FailingCheck {
    const char* story;
    void (*fail)();
    const char* message;
};
template <HRESULT result> void Fail(DiTarget target, DiMethod method) {
    driver::InjectFault(target, method, result);
}
const std::size_t kPointer = sizeof(void*);
const FailingCheck failingChecks[] = {
    {"DirectInput cannot be created",
     [] { Fail<DIERR_OUTOFMEMORY>(DiTarget::DirectInput(), DiMethod::DirectInputCreateEx); },
     "DirectInputの作成に失敗しました。"},
    {"the keyboard cannot be created",
     [] { Fail<DIERR_GENERIC>(DiTarget::Keyboard(), DiMethod::CreateDeviceEx); },
     "キーボードデバイスの作成に失敗しました。"},
    {"the keyboard's creation answers a success code other than DI_OK",
     [] { Fail<S_FALSE>(DiTarget::Keyboard(), DiMethod::CreateDeviceEx); },
     "キーボードデバイスの作成に失敗しました。"},
    {"the keyboard refuses its data format",
     [] { Fail<DIERR_INVALIDPARAM>(DiTarget::Keyboard(), DiMethod::SetDataFormat); },
     "キーボードデバイスの設定に失敗しました。"},
    {"the keyboard refuses its cooperative level",
     [] { Fail<E_HANDLE>(DiTarget::Keyboard(), DiMethod::SetCooperativeLevel); },
     "キーボードのモード設定に失敗しました。"},
    {"the second pad cannot be created",
     [] { Fail<DIERR_OUTOFMEMORY>(DiTarget::Pad(1), DiMethod::CreateDeviceEx); },
     "ジョイパッドデバイスの作成に失敗しました。"},
    {"no memory to list the second pad", [] { heap_hooks::FailNthNewOfSize(2 * kPointer); },
     "ジョイパッドデバイスの作成に失敗しました。"},
    {"no memory for the pad array (after the list grew to three)",
     [] { heap_hooks::FailNthNewOfSize(3 * kPointer, 2); },
     "ジョイパッドデバイスの作成に失敗しました。"},
    {"the first pad refuses its data format",
     [] { Fail<DIERR_GENERIC>(DiTarget::Pad(0), DiMethod::SetDataFormat); },
     "ジョイパッドの設定に失敗しました。"},
    {"the second pad refuses its data format",
     [] { Fail<DIERR_GENERIC>(DiTarget::Pad(1), DiMethod::SetDataFormat); },
     "ジョイパッドの設定に失敗しました。"},
    {"the second pad's data format answers a success code other than DI_OK",
     [] { Fail<S_FALSE>(DiTarget::Pad(1), DiMethod::SetDataFormat); },
     "ジョイパッドの設定に失敗しました。"},
    {"the second pad refuses its cooperative level",
     [] { Fail<DIERR_INVALIDPARAM>(DiTarget::Pad(1), DiMethod::SetCooperativeLevel); },
     "ジョイパッドのモード設定に失敗しました。"},
};

TEST_F(CreateTest, FailedCheckReleasesEverythingThenWarns) {
    WriteBytes("sample.cfg", "[KEYBOARD]\nUp=1\n");
    for (const FailingCheck& check : failingChecks) {
        SCOPED_TRACE(check.story);
        driver::ResetPlatform();
        driver::StartRecording();
        AddPads(3);
        check.fail();
        size_t liveWhileWarned = 99;
        OnWarning([&] { liveWhileWarned = driver::LiveDiObjects().size(); });
        CInput input;

        EXPECT_FALSE(input.Create("sample.cfg"));

        ASSERT_EQ(driver::MessageBoxesShown().size(), 1u);
        const driver::MessageBoxRecord& box = driver::MessageBoxesShown()[0];
        EXPECT_EQ(box.text, check.message);
        EXPECT_TRUE(box.captionIsNull);
        EXPECT_EQ(box.type, UINT(MB_ICONWARNING));
        EXPECT_EQ(liveWhileWarned, 0u) << "the warning comes after the release";
        EXPECT_TRUE(driver::LiveDiObjects().empty());
        EXPECT_TRUE(driver::DiCallTexts(DiMethod::Unacquire).empty());
        EXPECT_EQ(input.pDirectInput, nullptr);
        EXPECT_EQ(input.pKeyboard, nullptr);
        EXPECT_EQ(input.ppPad, nullptr);
        EXPECT_EQ(input.GetPadCount(), 0u);
        EXPECT_EQ(input.keyboardKeyMap[0], 0) << "no key map after a failure";
        AppState.pDirectDraw->Release();
        AppState.pDirectDraw = nullptr;
    }
}

TEST_F(CreateTest, PadThatCannotBeCreatedStopsTheEnumerationAtOnce) {
    AddPads(3);
    driver::InjectFault(DiTarget::Pad(1), DiMethod::CreateDeviceEx, DIERR_GENERIC);
    EXPECT_FALSE(pInput->Create(nullptr));
    EXPECT_EQ(
        driver::DiCallTexts(DiMethod::CreateDeviceEx),
        (Texts{"the DirectInput object: CreateDeviceEx(GUID_SysKeyboard, IID_IDirectInputDevice7A)",
               "the DirectInput object: CreateDeviceEx(pad 0, IID_IDirectInputDevice7A)",
               "the DirectInput object: CreateDeviceEx(pad 1, IID_IDirectInputDevice7A)"}));
    EXPECT_EQ(
        driver::DiCallTexts(DiMethod::Release),
        (Texts{"pad 0: Release()", "keyboard: Release()", "the DirectInput object: Release()"}));
    EXPECT_TRUE(driver::DebugTraces().empty()) << "the pad count is never traced";
}

TEST_F(CreateTest, PadFailingItsSetUpReleasesPadsInIndexOrder) {
    AddPads(3);
    driver::InjectFault(DiTarget::Pad(1), DiMethod::SetDataFormat, DIERR_GENERIC);
    EXPECT_FALSE(pInput->Create(nullptr));
    EXPECT_EQ(
        driver::DiCallTexts(DiMethod::SetDataFormat),
        (Texts{"keyboard: SetDataFormat(c_dfDIKeyboard)", "pad 0: SetDataFormat(c_dfDIJoystick)",
               "pad 1: SetDataFormat(c_dfDIJoystick)"}));
    EXPECT_EQ(driver::DiCallTexts(DiMethod::Release),
              (Texts{"pad 0: Release()", "pad 1: Release()", "pad 2: Release()",
                     "keyboard: Release()", "the DirectInput object: Release()"}));
}

} // namespace
} // namespace input_test
