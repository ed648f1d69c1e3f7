// Labels of an XInput pad's buttons beside a DirectInput pad's, and in a conflict sentence.
#include "keyconfig/assign_label.h"
#include "keyconfig/key_config_language.h"
#include "keyconfig/key_config_texts.h"
#include "keyconfig/key_conflicts.h"
#include "platform/xinput/xinput_driver.h"
#include "tests/common/input_fixture.h"

namespace input_test {
namespace {

class XInputLabels : public InputTest {
protected:
    // Pad 1 an XInput pad (its DirectInput view first), pad 2 a plain DirectInput pad.
    void SetUp() override {
        InputTest::SetUp();
        int view = driver::AddPad();
        driver::SetPadDevicePath(view, "\\\\?\\HID#VID_045E&PID_028E&IG_00#1&0&0&0#{x}");
        driver::ConnectXInputGamepad(0);
        driver::AddPad();
        pInput->bReadXInput = true;
        ASSERT_TRUE(pInput->Create(nullptr));
    }
    static std::string Label(int16_t device, int16_t code) {
        char szLabel[ASSIGN_LABEL_SIZE];
        BuildAssignLabel(KeyAssign{device, code}, szLabel);
        return szLabel;
    }
};

TEST_F(XInputLabels, XInputButtonsByWhatIsPrintedOnThemDirectInputButtonsByNumber) {
    const char* const xinputNames[12] = {"A",    "B",     "X",  "Y",  "LB", "RB",
                                         "Back", "Start", "LS", "RS", "LT", "RT"};
    for (int language : {KEYCONFIG_LANGUAGE_JAPANESE, KEYCONFIG_LANGUAGE_ENGLISH}) {
        ASSERT_TRUE(SetKeyConfigLanguage(language));
        for (int16_t code = 0; code < 12; ++code) {
            EXPECT_EQ(Label(0, code), std::string("PAD1:") + xinputNames[code]) << code;
            EXPECT_EQ(Label(1, code), "PAD2:Btn[" + std::to_string(code + 1) + "]") << code;
        }
    }
    SetKeyConfigLanguage(KEYCONFIG_LANGUAGE_JAPANESE);
    EXPECT_EQ(Label(0, 12), "PAD1:Btn[13]");
    EXPECT_EQ(Label(0, 31), "PAD1:Btn[32]");
    EXPECT_EQ(Label(0, -1), "PAD1:\x81\xAA"); // the arrows as for every pad
    EXPECT_EQ(Label(2, 0), "PAD3:Btn[1]");    // no pad there
}

TEST_F(XInputLabels, AConflictSentenceNamesTheTrigger) {
    SetKeyConfigLanguage(KEYCONFIG_LANGUAGE_ENGLISH);
    KeyConflict conflict{};
    conflict.kind = KEYCONFLICT_SLOTS;
    conflict.input = KeyAssign{0, 11};
    conflict.setting[0] = 0;
    char szText[256];
    ASSERT_TRUE(DescribeKeyConflict(&conflict, szText, sizeof szText));
    EXPECT_EQ(std::string(szText), "Warning: PAD1:RT is bound twice in setting 1");
    SetKeyConfigLanguage(KEYCONFIG_LANGUAGE_JAPANESE);
}

// Once the input system is made again without the reader, the labels are numbers again.
TEST_F(XInputLabels, WithoutTheReaderEveryPadIsNumbered) {
    delete pInput;
    pInput = new CInput;
    ASSERT_TRUE(pInput->Create(nullptr));
    EXPECT_EQ(Label(0, 10), "PAD1:Btn[11]");
}

} // namespace
} // namespace input_test
