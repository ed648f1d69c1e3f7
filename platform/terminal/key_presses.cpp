#include "platform/terminal/key_presses.h"

#include "platform/dinput/virtual_devices.h"
#include "platform/kernel/platform_reset.h"
#include "platform/user/user_input.h"

namespace standin::terminal {
namespace {

// The release time of each held key, by scan code.
struct HeldKey {
    bool bHeld;
    DWORD release;
};
HeldKey held[256];

void ForgetHeldKeys() {
    for (HeldKey& key : held)
        key = HeldKey{false, 0};
}
const bool registered = RegisterResetHook(&ForgetHeldKeys);

} // namespace

void PressKey(const TerminalKey& key, DWORD now) {
    if (key.scanCode <= 0 || key.scanCode > 0xFF)
        return;
    // Modifiers go down first and up last, as a person's fingers do.
    const int modifiers[3] = {key.bControl ? DIK_LCONTROL : 0, key.bAlt ? DIK_LMENU : 0,
                              key.bShift ? DIK_LSHIFT : 0};
    for (int modifier : modifiers)
        if (modifier != 0)
            ui::PostKeyDown(modifier);
    ui::PostKeyDown(key.scanCode);
    ui::PostKeyUp(key.scanCode);
    for (int i = 2; i >= 0; --i)
        if (modifiers[i] != 0)
            ui::PostKeyUp(modifiers[i]);

    driver::SetKeyboardKey(key.scanCode, true);
    held[key.scanCode] = HeldKey{true, now + kKeyHoldTime};
}

void ReleaseKeysDueBy(DWORD due) {
    for (int scanCode = 0; scanCode < 256; ++scanCode)
        if (held[scanCode].bHeld && held[scanCode].release <= due) {
            driver::SetKeyboardKey(scanCode, false);
            held[scanCode].bHeld = false;
        }
}

bool NextKeyRelease(DWORD& due) {
    bool found = false;
    for (const HeldKey& key : held)
        if (key.bHeld && (!found || key.release < due)) {
            due = key.release;
            found = true;
        }
    return found;
}

void ReleaseAllKeys() {
    for (int scanCode = 0; scanCode < 256; ++scanCode)
        if (held[scanCode].bHeld) {
            driver::SetKeyboardKey(scanCode, false);
            held[scanCode].bHeld = false;
        }
}

} // namespace standin::terminal
