// Keyboard layouts: US, German and French, as their published layouts map the keys of the
// main block (scan codes 0x01..0x39, 0x56, F1..F12) to virtual keys and to the characters a
// key types alone and with Shift. Keys beyond those are not modelled and say so.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/common/service_resets.h"
#include "platform/common/unsupported.h"
#include "platform/platform.h"
#include "platform/user/user_driver.h"

namespace platform {
namespace {

// Scan codes of the typing keys, in the order of the layouts' rows below: the digit row, the
// three letter rows with their punctuation, and the key beside the left Shift.
const unsigned char TYPING_SCAN_CODES[] = {
    0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, // 1 .. =
    0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, // Q .. ]
    0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, // A .. `
    0x2B, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35,       // \ .. /
    0x56};
constexpr std::size_t TYPING_KEY_COUNT = sizeof TYPING_SCAN_CODES;

// The other keys of the main block, alike on every modelled layout, with what they type.
struct OtherKey {
    unsigned char scanCode;
    unsigned char virtualKey;
    char16_t character;
};
const OtherKey OTHER_KEYS[] = {
    {0x01, VK_ESCAPE, 0x1B}, {0x0E, VK_BACK, 0x08}, {0x0F, VK_TAB, 0x09}, {0x1C, VK_RETURN, 0x0D},
    {0x1D, VK_CONTROL, 0},   {0x2A, VK_SHIFT, 0},   {0x36, VK_SHIFT, 0},  {0x38, VK_MENU, 0},
    {0x39, VK_SPACE, u' '},  {0x3A, VK_CAPITAL, 0}, {0x3B, VK_F1, 0},     {0x3C, VK_F1 + 1, 0},
    {0x3D, VK_F1 + 2, 0},    {0x3E, VK_F1 + 3, 0},  {0x3F, VK_F1 + 4, 0}, {0x40, VK_F1 + 5, 0},
    {0x41, VK_F1 + 6, 0},    {0x42, VK_F1 + 7, 0},  {0x43, VK_F1 + 8, 0}, {0x44, VK_F1 + 9, 0},
    {0x57, VK_F11, 0},       {0x58, VK_F12, 0},
};

// A layout's typing keys, one entry per TYPING_SCAN_CODES: the virtual key (a letter key's is
// its capital, a digit key's its digit), the character the key types alone and with Shift
// (a blank: none), and which of those characters are dead keys (accents that wait for the
// next key).
struct Layout {
    const char* pszName;
    // The layout's handle: its language in both halves, as for a system's own layouts.
    uintptr_t handle;
    unsigned char virtualKeys[TYPING_KEY_COUNT];
    char16_t szAlone[TYPING_KEY_COUNT + 1]; // a text too long does not compile
    char16_t szShifted[TYPING_KEY_COUNT + 1];
    const char16_t* pszDead;
};

// clang-format off
const Layout LAYOUTS[] = {
    {"us",
     0x04090409,
     {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', VK_OEM_MINUS, VK_OEM_PLUS,
      'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', VK_OEM_4, VK_OEM_6,
      'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', VK_OEM_1, VK_OEM_7, VK_OEM_3,
      VK_OEM_5, 'Z', 'X', 'C', 'V', 'B', 'N', 'M', VK_OEM_COMMA, VK_OEM_PERIOD, VK_OEM_2,
      VK_OEM_102},
     u"1234567890-="
     u"qwertyuiop[]"
     u"asdfghjkl;'`"
     u"\\zxcvbnm,./"
     u"\\",
     u"!@#$%^&*()_+"
     u"QWERTYUIOP{}"
     u"ASDFGHJKL:\"~"
     u"|ZXCVBNM<>?"
     u"|",
     u""},
    // QWERTZ: Z and Y change places; umlauts and ß where the US layout has punctuation.
    {"de",
     0x04070407,
     {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', VK_OEM_4, VK_OEM_6,
      'Q', 'W', 'E', 'R', 'T', 'Z', 'U', 'I', 'O', 'P', VK_OEM_1, VK_OEM_PLUS,
      'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', VK_OEM_3, VK_OEM_7, VK_OEM_5,
      VK_OEM_2, 'Y', 'X', 'C', 'V', 'B', 'N', 'M', VK_OEM_COMMA, VK_OEM_PERIOD, VK_OEM_MINUS,
      VK_OEM_102},
     u"1234567890ß´"
     u"qwertzuiopü+"
     u"asdfghjklöä^"
     u"#yxcvbnm,.-"
     u"<",
     u"!\"§$%&/()=?`"
     u"QWERTZUIOPÜ*"
     u"ASDFGHJKLÖÄ°"
     u"'YXCVBNM;:_"
     u">",
     u"´`^"},
    // AZERTY: the digit row types symbols and accented letters alone, the digits with Shift;
    // A/Q and Z/W change places, M sits beside L.
    {"fr",
     0x040C040C,
     {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', VK_OEM_4, VK_OEM_PLUS,
      'A', 'Z', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', VK_OEM_6, VK_OEM_1,
      'Q', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', 'M', VK_OEM_3, VK_OEM_7,
      VK_OEM_5, 'W', 'X', 'C', 'V', 'B', 'N', VK_OEM_COMMA, VK_OEM_PERIOD, VK_OEM_2, VK_OEM_8,
      VK_OEM_102},
     u"&é\"'(-è_çà)="
     u"azertyuiop^$"
     u"qsdfghjklmù²"
     u"*wxcvbn,;:!"
     u"<",
     u"1234567890°+"
     u"AZERTYUIOP¨£"
     u"QSDFGHJKLM% "
     u"µWXCVBN?./§"
     u">",
     u"^¨"},
};
// clang-format on

// The layout a run starts with: the one KEYCONFIG_KEYBOARD_LAYOUT names (as the Wine suite
// gives the X server that keyboard map), else US.
const Layout* StartLayout() {
    const char* pszName = std::getenv("KEYCONFIG_KEYBOARD_LAYOUT");
    if (pszName == nullptr || *pszName == '\0')
        return &LAYOUTS[0];
    for (const Layout& layout : LAYOUTS)
        if (std::strcmp(layout.pszName, pszName) == 0)
            return &layout;
    std::fprintf(stderr,
                 "platform: KEYCONFIG_KEYBOARD_LAYOUT=%s is none of us, de, fr; US in effect\n",
                 pszName);
    return &LAYOUTS[0];
}

const Layout* pLayoutInEffect = StartLayout();

HKL HandleOf(const Layout& layout) {
    return reinterpret_cast<HKL>(layout.handle);
}

// The layout of a handle, or null (said on stderr) for one that is not modelled.
const Layout* FindLayout(const char* function, HKL hkl) {
    for (const Layout& layout : LAYOUTS)
        if (HandleOf(layout) == hkl)
            return &layout;
    ReportUnsupported(function, "a keyboard layout other than US, German and French");
    return nullptr;
}

// The index of a typing key by scan code or by virtual key; -1 for none.
int TypingKeyOfScanCode(UINT scanCode) {
    for (std::size_t i = 0; i < TYPING_KEY_COUNT; ++i)
        if (TYPING_SCAN_CODES[i] == scanCode)
            return int(i);
    return -1;
}
int TypingKeyOfVirtualKey(const Layout& layout, UINT virtualKey) {
    for (std::size_t i = 0; i < TYPING_KEY_COUNT; ++i)
        if (layout.virtualKeys[i] == virtualKey)
            return int(i);
    return -1;
}

} // namespace

void ResetKeyboardLayout() {
    pLayoutInEffect = StartLayout();
}

} // namespace platform

namespace platform::driver {

bool SelectKeyboardLayout(const char* pszName) {
    if (pszName == nullptr)
        return false;
    for (const Layout& layout : LAYOUTS)
        if (std::strcmp(layout.pszName, pszName) == 0) {
            pLayoutInEffect = &layout;
            return true;
        }
    return false;
}

} // namespace platform::driver

HKL WINAPI GetKeyboardLayout(DWORD idThread) {
    // One thread: every thread's layout is the one in effect.
    (void)idThread;
    return platform::HandleOf(*platform::pLayoutInEffect);
}

UINT WINAPI MapVirtualKeyExW(UINT uCode, UINT uMapType, HKL dwhkl) {
    if (uMapType != MAPVK_VSC_TO_VK) {
        platform::ReportUnsupported("MapVirtualKeyExW",
                                    "the translation " + std::to_string(uMapType));
        return 0;
    }
    const platform::Layout* pLayout = platform::FindLayout("MapVirtualKeyExW", dwhkl);
    if (pLayout == nullptr)
        return 0;
    int typing = platform::TypingKeyOfScanCode(uCode);
    if (typing >= 0)
        return pLayout->virtualKeys[typing];
    for (const platform::OtherKey& key : platform::OTHER_KEYS)
        if (key.scanCode == uCode)
            return key.virtualKey;
    platform::ReportUnsupported("MapVirtualKeyExW",
                                "the scan code " + std::to_string(uCode) +
                                    " (only the main block and F1..F12 are modelled)");
    return 0;
}

int WINAPI ToUnicodeEx(UINT wVirtKey, UINT wScanCode, const BYTE* lpKeyState, LPWSTR pwszBuff,
                       int cchBuff, UINT wFlags, HKL dwhkl) {
    (void)wScanCode; // the virtual key decides, as documented
    if (lpKeyState == nullptr || pwszBuff == nullptr || cchBuff < 1)
        return 0;
    // Shift (the generic key or either side) is the one modifier modelled.
    bool bShift = false;
    for (int vk = 0; vk < 256; ++vk) {
        if ((lpKeyState[vk] & 0x81) == 0)
            continue;
        if ((vk == VK_SHIFT || vk == VK_LSHIFT || vk == VK_RSHIFT) && (lpKeyState[vk] & 0x80)) {
            bShift = true;
            continue;
        }
        platform::ReportUnsupported("ToUnicodeEx", "a key state with keys other than Shift");
        return 0;
    }
    // Bit 0: a menu is active; bit 2: leave the keyboard's dead-key state as it is (the
    // stand-in keeps none: a dead key's accent waits for nothing).
    if ((wFlags & ~UINT(0x5)) != 0) {
        platform::ReportUnsupported("ToUnicodeEx", "the flags " + std::to_string(wFlags));
        return 0;
    }
    const platform::Layout* pLayout = platform::FindLayout("ToUnicodeEx", dwhkl);
    if (pLayout == nullptr)
        return 0;
    char16_t character = 0;
    int typing = platform::TypingKeyOfVirtualKey(*pLayout, wVirtKey);
    if (typing >= 0) {
        character = (bShift ? pLayout->szShifted : pLayout->szAlone)[typing];
        if (character == u' ')
            character = 0;
    } else {
        for (const platform::OtherKey& key : platform::OTHER_KEYS)
            if (key.virtualKey == wVirtKey)
                character = key.character;
    }
    if (character == 0)
        return 0;
    pwszBuff[0] = WCHAR(character);
    if (cchBuff > 1)
        pwszBuff[1] = 0;
    // A dead key gives its accent and -1.
    for (const char16_t* pDead = pLayout->pszDead; *pDead != 0; ++pDead)
        if (*pDead == character)
            return -1;
    return 1;
}
