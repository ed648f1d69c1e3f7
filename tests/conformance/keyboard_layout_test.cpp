// The keyboard layout in effect as MapVirtualKeyExW and ToUnicodeEx give it for the typing
// keys: each key's name as its keycap prints it (the capital that Shift types for a letter,
// else what the key types alone) and the virtual keys of letters and digits. The layout is the
// one KEYCONFIG_KEYBOARD_LAYOUT names (us without it): the stand-in starts with it, and the
// Wine suite gives the X server that keyboard map before the program starts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/platform.h"

namespace {

// The typing keys in the order of the names below: the digit row, the three letter rows and
// the key beside the left Shift.
const UINT TYPING_SCAN_CODES[] = {
    0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x10, 0x11, 0x12, 0x13,
    0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25,
    0x26, 0x27, 0x28, 0x29, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x56};
constexpr std::size_t TYPING_KEY_COUNT = sizeof TYPING_SCAN_CODES / sizeof TYPING_SCAN_CODES[0];

struct LayoutNames {
    const char* pszName;
    std::u16string names; // one per TYPING_SCAN_CODES, as the layout's published chart prints
    // Keys whose name may be missing altogether: under Wine the German dead acute accent gets
    // no virtual key from the X map.
    std::u16string mayLackName;
    // Keys not checked: a US keyboard has no key beside the left Shift (the X map's pc105
    // model gives it < and >, the Windows layout \).
    std::u16string unchecked;
};

const LayoutNames LAYOUTS[] = {
    {"us",
     u"1234567890-="
     u"QWERTYUIOP[]"
     u"ASDFGHJKL;'`"
     u"\\ZXCVBNM,./"
     u"\\",
     u"", u"\x56"},
    {"de",
     u"1234567890ß´"
     u"QWERTZUIOPÜ+"
     u"ASDFGHJKLÖÄ^"
     u"#YXCVBNM,.-"
     u"<",
     u"\x0D", u""},
    {"fr",
     u"&é\"'(-è_çà)="
     u"AZERTYUIOP^$"
     u"QSDFGHJKLMù²"
     u"*WXCVBN,;:!"
     u"<",
     u"", u""},
};

const LayoutNames* LayoutInEffect() {
    const char* pszName = std::getenv("KEYCONFIG_KEYBOARD_LAYOUT");
    if (pszName == nullptr || *pszName == '\0')
        pszName = "us";
    for (const LayoutNames& layout : LAYOUTS)
        if (std::strcmp(layout.pszName, pszName) == 0)
            return &layout;
    return nullptr;
}

// What a key types with the keys of `state` held: one character, or 0.
char16_t Typed(UINT virtualKey, UINT scanCode, const BYTE* state, HKL hLayout) {
    WCHAR typed[4] = {};
    int count = ToUnicodeEx(virtualKey, scanCode, state, typed, 4, 0x4, hLayout);
    if (count < 0) { // a dead key: once more ends a wait where the flag is not honoured
        WCHAR again[4] = {};
        ToUnicodeEx(virtualKey, scanCode, state, again, 4, 0x4, hLayout);
        count = 1;
    }
    return count == 1 ? char16_t(typed[0]) : u'\0';
}

// The keycap's name: the capital when Shift types it, else what the key types alone.
char16_t KeycapName(UINT virtualKey, UINT scanCode, HKL hLayout) {
    BYTE state[256] = {};
    char16_t alone = Typed(virtualKey, scanCode, state, hLayout);
    WCHAR capital[2] = {WCHAR(alone), 0};
    CharUpperBuffW(capital, 1);
    state[VK_SHIFT] = 0x80;
    char16_t shifted = Typed(virtualKey, scanCode, state, hLayout);
    return alone != 0 && shifted == char16_t(capital[0]) ? shifted : alone;
}

TEST(KeyboardLayout, TypingKeysAreNamedAsTheLayoutsKeycapsPrintThem) {
    const LayoutNames* pLayout = LayoutInEffect();
    ASSERT_NE(pLayout, nullptr) << "KEYCONFIG_KEYBOARD_LAYOUT names none of us, de, fr";
    ASSERT_EQ(pLayout->names.size(), TYPING_KEY_COUNT);
    HKL hLayout = GetKeyboardLayout(0);
    ASSERT_NE(hLayout, nullptr);
    for (std::size_t i = 0; i < TYPING_KEY_COUNT; ++i) {
        char16_t scanCode = char16_t(TYPING_SCAN_CODES[i]);
        if (pLayout->unchecked.find(scanCode) != std::u16string::npos)
            continue;
        SCOPED_TRACE(pLayout->pszName + std::string(" scan code ") + std::to_string(scanCode));
        UINT virtualKey = MapVirtualKeyExW(scanCode, MAPVK_VSC_TO_VK, hLayout);
        char16_t expected = pLayout->names[i];
        if (expected >= u'A' && expected <= u'Z') {
            EXPECT_EQ(virtualKey, UINT(expected)) << "a letter key's virtual key is its capital";
        } else if (i < 10) {
            EXPECT_EQ(virtualKey, UINT(i == 9 ? '0' : '1' + i)) << "the digit row's are digits";
        }
        char16_t name = virtualKey != 0 ? KeycapName(virtualKey, scanCode, hLayout) : u'\0';
        if (name == 0 && pLayout->mayLackName.find(scanCode) != std::u16string::npos)
            continue;
        EXPECT_EQ(int(name), int(expected));
    }
}

TEST(KeyboardLayout, KeysThatTypeNoCharacterGiveNone) {
    HKL hLayout = GetKeyboardLayout(0);
    BYTE state[256] = {};
    for (UINT scanCode : {0x1DU, 0x2AU, 0x38U, 0x3AU, 0x3BU, 0x58U}) { // Ctrl Shift Alt Caps F1 F12
        SCOPED_TRACE("scan code " + std::to_string(scanCode));
        UINT virtualKey = MapVirtualKeyExW(scanCode, MAPVK_VSC_TO_VK, hLayout);
        EXPECT_NE(virtualKey, 0u);
        WCHAR typed[4] = {};
        EXPECT_EQ(ToUnicodeEx(virtualKey, scanCode, state, typed, 4, 0x4, hLayout), 0);
    }
    // Space and Enter type their control characters, which labels do not use as names.
    WCHAR typed[4] = {};
    EXPECT_EQ(ToUnicodeEx(MapVirtualKeyExW(0x39, MAPVK_VSC_TO_VK, hLayout), 0x39, state, typed, 4,
                          0x4, hLayout),
              1);
    EXPECT_EQ(typed[0], u' ');
}

} // namespace
