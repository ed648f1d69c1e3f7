// Labels of every form, built by the shared label builder.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "keyconfig/assign_label.h"
#include "platform/common/platform_reset.h"

namespace {

struct LabelCase {
    int16_t device;
    int16_t code;
    const char* label;
};

const LabelCase LABEL_CASES[] = {
    // The examples of the label rules.
    {0, -1, "PAD1:\x81\xAA"},
    {1, -4, "PAD2:\x81\xA8"},
    {1, 2, "PAD2:Btn[3]"},
    {15, 31, "PAD16:Btn[32]"},
    {0, -1000, "PAD1:Btn[-999]"},
    {-2, 0, "PAD-1:Btn[1]"},
    {-1, 57, "Space"},
    // Unassigned whatever the code, and a keyboard slot holding no key.
    {-1000, -1000, "UNDEF"},
    {-1000, 200, "UNDEF"},
    {-1000, -1, "UNDEF"},
    {-1, -1000, "UNDEF"},
    // Keyboard codes without a name give the empty text.
    {-1, 0, ""},
    {-1, 84, ""},
    {-1, 255, ""},
    {-1, 256, ""},
    {-1, -1, ""},
    {-1, -32768, ""},
    // The arrow keys show the pad arrows without a prefix.
    {-1, 200, "\x81\xAA"},
    {-1, 208, "\x81\xAB"},
    {-1, 203, "\x81\xA9"},
    {-1, 205, "\x81\xA8"},
    {-1, 125, "\x5C"},
    {-1, 148, "\x94\xBC\x8A\x70\x2F\x91\x53\x8A\x70"},
    // Pad directions and the codes around them.
    {0, -2, "PAD1:\x81\xAB"},
    {2, -3, "PAD3:\x81\xA9"},
    {0, -5, "PAD1:Btn[-4]"},
    {0, 0, "PAD1:Btn[1]"},
    {-999, 0, "PAD-998:Btn[1]"},
    {-1001, -1, "PAD-1000:\x81\xAA"},
    {32767, 32767, "PAD32768:Btn[32768]"},
    {-32768, -1, "PAD-32767:\x81\xAA"},
    {-32768, -32768, "PAD-32767:Btn[-32767]"}, // the longest label, 21 characters
};

class AssignLabel : public ::testing::Test {
protected:
    void SetUp() override { platform::driver::ResetPlatform(); }

    // The longest label has 21 characters: a heap buffer of exactly that and its zero,
    // full of junk at first, so a label that does not start from the empty text or runs past
    // the longest one is caught.
    static constexpr std::size_t kBufferSize = 21 + 1;
    static std::string LabelOf(int16_t device, int16_t code) {
        std::unique_ptr<char[]> buffer(new char[kBufferSize]);
        std::memset(buffer.get(), 'x', kBufferSize);
        BuildAssignLabel(KeyAssign{device, code}, buffer.get());
        return std::string(buffer.get(), strnlen(buffer.get(), kBufferSize));
    }
};

TEST_F(AssignLabel, EveryFormGivesItsText) {
    for (const LabelCase& c : LABEL_CASES)
        EXPECT_EQ(LabelOf(c.device, c.code), c.label)
            << "device " << c.device << " code " << c.code;
}

// Every device that counts as a pad and every code, against "%d" itself.
TEST_F(AssignLabel, PadNumbersAreWrittenAsPrintfWrites) {
    for (int value = -32768; value <= 32767; ++value) {
        int16_t v = static_cast<int16_t>(value);
        char expected[64];
        if (v != KEYASSIGN_UNDEF && v != KEYASSIGN_KEYBOARD) {
            std::snprintf(expected, sizeof(expected), "PAD%d:Btn[%d]", value + 1, 8);
            ASSERT_EQ(LabelOf(v, 7), expected);
        }
        if (v < -4 || v > -1) {
            std::snprintf(expected, sizeof(expected), "PAD%d:Btn[%d]", 5, value + 1);
            ASSERT_EQ(LabelOf(4, v), expected);
        }
    }
}

// A game shows labels in its own window as UTF-16, converted from code page 932.
TEST_F(AssignLabel, WidensToUtf16) {
    struct WideCase {
        KeyAssign assign;
        std::u16string wide;
    };
    const WideCase cases[] = {
        {{-1, 200}, u"\u2191"},                       // the default Up: ↑
        {{0, -3}, u"PAD1:\u2190"},                    // PAD1:←
        {{-1, 121}, u"\u5909\u63DB"},                 // 変換
        {{-1, 125}, u"\\"},                           // code page 932's 0x5C
        {{-32768, -32768}, u"PAD-32767:Btn[-32767]"}, // the longest label fills the buffer
    };
    for (const WideCase& c : cases) {
        char szLabel[ASSIGN_LABEL_SIZE];
        BuildAssignLabel(c.assign, szLabel);
        WCHAR szWide[ASSIGN_LABEL_SIZE];
        std::memset(szWide, 0xEE, sizeof szWide);
        ASSERT_TRUE(WidenAssignLabel(szLabel, szWide)) << szLabel;
        EXPECT_EQ(std::u16string(szWide), c.wide) << szLabel;
    }
}

TEST_F(AssignLabel, BytesThatAreNoLabelWidenToTheEmptyText) {
    WCHAR szWide[ASSIGN_LABEL_SIZE] = {'x', 0};
    EXPECT_FALSE(WidenAssignLabel("PAD1:\x81", szWide)); // a lead byte without its trail byte
    EXPECT_EQ(szWide[0], 0);
}

} // namespace
