// Keyboard layouts: US, German and French, as their published layouts map the keys of the
// main block (scan codes 0x01..0x39, 0x56, F1..F12) to virtual keys and to the character a
// key types without modifiers. Keys beyond those are not modelled and say so.
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/common/service_resets.h"
#include "platform/common/unsupported.h"
#include "platform/platform.h"
#include "platform/user/user_driver.h"

namespace platform {
namespace {

// One key of a layout: its virtual key and what it types alone (a dead key types its accent
// only together with the next key).
struct LayoutKey {
    unsigned char scanCode;
    unsigned char virtualKey;
    char16_t character;
    bool bDead;
};

// The keys every modelled layout has alike.
const LayoutKey COMMON_KEYS[] = {
    {0x01, VK_ESCAPE, 0x1B, false}, {0x0E, VK_BACK, 0x08, false}, {0x0F, VK_TAB, 0x09, false},
    {0x1C, VK_RETURN, 0x0D, false}, {0x1D, VK_CONTROL, 0, false}, {0x2A, VK_SHIFT, 0, false},
    {0x36, VK_SHIFT, 0, false},     {0x38, VK_MENU, 0, false},    {0x39, VK_SPACE, u' ', false},
    {0x3A, VK_CAPITAL, 0, false},   {0x3B, VK_F1, 0, false},      {0x3C, VK_F1 + 1, 0, false},
    {0x3D, VK_F1 + 2, 0, false},    {0x3E, VK_F1 + 3, 0, false},  {0x3F, VK_F1 + 4, 0, false},
    {0x40, VK_F1 + 5, 0, false},    {0x41, VK_F1 + 6, 0, false},  {0x42, VK_F1 + 7, 0, false},
    {0x43, VK_F1 + 8, 0, false},    {0x44, VK_F1 + 9, 0, false},  {0x57, VK_F11, 0, false},
    {0x58, VK_F12, 0, false},
};

// The typing keys of each layout; a letter key's virtual key is its upper-case letter.
const LayoutKey US_KEYS[] = {
    {0x02, '1', u'1', false},          {0x03, '2', u'2', false},
    {0x04, '3', u'3', false},          {0x05, '4', u'4', false},
    {0x06, '5', u'5', false},          {0x07, '6', u'6', false},
    {0x08, '7', u'7', false},          {0x09, '8', u'8', false},
    {0x0A, '9', u'9', false},          {0x0B, '0', u'0', false},
    {0x0C, VK_OEM_MINUS, u'-', false}, {0x0D, VK_OEM_PLUS, u'=', false},
    {0x10, 'Q', u'q', false},          {0x11, 'W', u'w', false},
    {0x12, 'E', u'e', false},          {0x13, 'R', u'r', false},
    {0x14, 'T', u't', false},          {0x15, 'Y', u'y', false},
    {0x16, 'U', u'u', false},          {0x17, 'I', u'i', false},
    {0x18, 'O', u'o', false},          {0x19, 'P', u'p', false},
    {0x1A, VK_OEM_4, u'[', false},     {0x1B, VK_OEM_6, u']', false},
    {0x1E, 'A', u'a', false},          {0x1F, 'S', u's', false},
    {0x20, 'D', u'd', false},          {0x21, 'F', u'f', false},
    {0x22, 'G', u'g', false},          {0x23, 'H', u'h', false},
    {0x24, 'J', u'j', false},          {0x25, 'K', u'k', false},
    {0x26, 'L', u'l', false},          {0x27, VK_OEM_1, u';', false},
    {0x28, VK_OEM_7, u'\'', false},    {0x29, VK_OEM_3, u'`', false},
    {0x2B, VK_OEM_5, u'\\', false},    {0x2C, 'Z', u'z', false},
    {0x2D, 'X', u'x', false},          {0x2E, 'C', u'c', false},
    {0x2F, 'V', u'v', false},          {0x30, 'B', u'b', false},
    {0x31, 'N', u'n', false},          {0x32, 'M', u'm', false},
    {0x33, VK_OEM_COMMA, u',', false}, {0x34, VK_OEM_PERIOD, u'.', false},
    {0x35, VK_OEM_2, u'/', false},     {0x56, VK_OEM_102, u'\\', false},
};

// QWERTZ: Z and Y change places; umlauts and ß where the US layout has punctuation.
const LayoutKey GERMAN_KEYS[] = {
    {0x02, '1', u'1', false},          {0x03, '2', u'2', false},
    {0x04, '3', u'3', false},          {0x05, '4', u'4', false},
    {0x06, '5', u'5', false},          {0x07, '6', u'6', false},
    {0x08, '7', u'7', false},          {0x09, '8', u'8', false},
    {0x0A, '9', u'9', false},          {0x0B, '0', u'0', false},
    {0x0C, VK_OEM_4, u'ß', false},     {0x0D, VK_OEM_6, u'´', true},
    {0x10, 'Q', u'q', false},          {0x11, 'W', u'w', false},
    {0x12, 'E', u'e', false},          {0x13, 'R', u'r', false},
    {0x14, 'T', u't', false},          {0x15, 'Z', u'z', false},
    {0x16, 'U', u'u', false},          {0x17, 'I', u'i', false},
    {0x18, 'O', u'o', false},          {0x19, 'P', u'p', false},
    {0x1A, VK_OEM_1, u'ü', false},     {0x1B, VK_OEM_PLUS, u'+', false},
    {0x1E, 'A', u'a', false},          {0x1F, 'S', u's', false},
    {0x20, 'D', u'd', false},          {0x21, 'F', u'f', false},
    {0x22, 'G', u'g', false},          {0x23, 'H', u'h', false},
    {0x24, 'J', u'j', false},          {0x25, 'K', u'k', false},
    {0x26, 'L', u'l', false},          {0x27, VK_OEM_3, u'ö', false},
    {0x28, VK_OEM_7, u'ä', false},     {0x29, VK_OEM_5, u'^', true},
    {0x2B, VK_OEM_2, u'#', false},     {0x2C, 'Y', u'y', false},
    {0x2D, 'X', u'x', false},          {0x2E, 'C', u'c', false},
    {0x2F, 'V', u'v', false},          {0x30, 'B', u'b', false},
    {0x31, 'N', u'n', false},          {0x32, 'M', u'm', false},
    {0x33, VK_OEM_COMMA, u',', false}, {0x34, VK_OEM_PERIOD, u'.', false},
    {0x35, VK_OEM_MINUS, u'-', false}, {0x56, VK_OEM_102, u'<', false},
};

// AZERTY: the top row types symbols and accented letters alone (its virtual keys are still
// the digits); A/Q and Z/W change places, M sits beside L.
const LayoutKey FRENCH_KEYS[] = {
    {0x02, '1', u'&', false},           {0x03, '2', u'é', false},
    {0x04, '3', u'"', false},           {0x05, '4', u'\'', false},
    {0x06, '5', u'(', false},           {0x07, '6', u'-', false},
    {0x08, '7', u'è', false},           {0x09, '8', u'_', false},
    {0x0A, '9', u'ç', false},           {0x0B, '0', u'à', false},
    {0x0C, VK_OEM_4, u')', false},      {0x0D, VK_OEM_PLUS, u'=', false},
    {0x10, 'A', u'a', false},           {0x11, 'Z', u'z', false},
    {0x12, 'E', u'e', false},           {0x13, 'R', u'r', false},
    {0x14, 'T', u't', false},           {0x15, 'Y', u'y', false},
    {0x16, 'U', u'u', false},           {0x17, 'I', u'i', false},
    {0x18, 'O', u'o', false},           {0x19, 'P', u'p', false},
    {0x1A, VK_OEM_6, u'^', true},       {0x1B, VK_OEM_1, u'$', false},
    {0x1E, 'Q', u'q', false},           {0x1F, 'S', u's', false},
    {0x20, 'D', u'd', false},           {0x21, 'F', u'f', false},
    {0x22, 'G', u'g', false},           {0x23, 'H', u'h', false},
    {0x24, 'J', u'j', false},           {0x25, 'K', u'k', false},
    {0x26, 'L', u'l', false},           {0x27, 'M', u'm', false},
    {0x28, VK_OEM_3, u'ù', false},      {0x29, VK_OEM_7, u'²', false},
    {0x2B, VK_OEM_5, u'*', false},      {0x2C, 'W', u'w', false},
    {0x2D, 'X', u'x', false},           {0x2E, 'C', u'c', false},
    {0x2F, 'V', u'v', false},           {0x30, 'B', u'b', false},
    {0x31, 'N', u'n', false},           {0x32, VK_OEM_COMMA, u',', false},
    {0x33, VK_OEM_PERIOD, u';', false}, {0x34, VK_OEM_2, u':', false},
    {0x35, VK_OEM_8, u'!', false},      {0x56, VK_OEM_102, u'<', false},
};

struct Layout {
    const char* pszName;
    // The layout's handle: its language in both halves, as for a system's own layouts.
    uintptr_t handle;
    const LayoutKey* pKeys;
    std::size_t keyCount;
};

const Layout LAYOUTS[] = {
    {"us", 0x04090409, US_KEYS, sizeof US_KEYS / sizeof US_KEYS[0]},
    {"de", 0x04070407, GERMAN_KEYS, sizeof GERMAN_KEYS / sizeof GERMAN_KEYS[0]},
    {"fr", 0x040C040C, FRENCH_KEYS, sizeof FRENCH_KEYS / sizeof FRENCH_KEYS[0]},
};

const Layout* pLayoutInEffect = &LAYOUTS[0];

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

// A key by scan code or by virtual key; the common keys after the layout's own.
template <typename Match> const LayoutKey* FindKey(const Layout& layout, Match matches) {
    for (std::size_t i = 0; i < layout.keyCount; ++i)
        if (matches(layout.pKeys[i]))
            return &layout.pKeys[i];
    for (const LayoutKey& key : COMMON_KEYS)
        if (matches(key))
            return &key;
    return nullptr;
}

} // namespace

void ResetKeyboardLayout() {
    pLayoutInEffect = &LAYOUTS[0];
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
    const platform::LayoutKey* pKey = platform::FindKey(
        *pLayout, [uCode](const platform::LayoutKey& key) { return key.scanCode == uCode; });
    if (pKey == nullptr) {
        platform::ReportUnsupported("MapVirtualKeyExW",
                                    "the scan code " + std::to_string(uCode) +
                                        " (only the main block and F1..F12 are modelled)");
        return 0;
    }
    return pKey->virtualKey;
}

int WINAPI ToUnicodeEx(UINT wVirtKey, UINT wScanCode, const BYTE* lpKeyState, LPWSTR pwszBuff,
                       int cchBuff, UINT wFlags, HKL dwhkl) {
    (void)wScanCode; // the virtual key decides, as documented
    if (lpKeyState == nullptr || pwszBuff == nullptr || cchBuff < 1)
        return 0;
    for (int vk = 0; vk < 256; ++vk)
        if (lpKeyState[vk] & 0x81) {
            platform::ReportUnsupported("ToUnicodeEx", "a key state with keys down or toggled");
            return 0;
        }
    // Bit 2: leave the keyboard's dead-key state as it is; the stand-in keeps none.
    if ((wFlags & ~UINT(0x5)) != 0) {
        platform::ReportUnsupported("ToUnicodeEx", "the flags " + std::to_string(wFlags));
        return 0;
    }
    const platform::Layout* pLayout = platform::FindLayout("ToUnicodeEx", dwhkl);
    if (pLayout == nullptr)
        return 0;
    const platform::LayoutKey* pKey =
        platform::FindKey(*pLayout, [wVirtKey](const platform::LayoutKey& key) {
            return key.virtualKey == wVirtKey;
        });
    if (pKey == nullptr || pKey->character == 0)
        return 0;
    pwszBuff[0] = WCHAR(pKey->character);
    if (cchBuff > 1)
        pwszBuff[1] = 0;
    // A dead key gives its accent and -1.
    return pKey->bDead ? -1 : 1;
}
