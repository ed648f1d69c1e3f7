#include "platform/terminal/key_presses.h"

#include <deque>

#include "platform/common/platform_reset.h"
#include "platform/dinput/dinput_driver.h"
#include "platform/user/user_input.h"

namespace platform::terminal {
namespace {

// The release time of each held key, by scan code.
struct HeldKey {
    bool bHeld;
    DWORD release;
};
HeldKey held[256];

struct WaitingKey {
    TerminalKey key;
    bool bPressAgain; // came before within the same read: a new press, not a key repeat
};
std::deque<WaitingKey> waiting;
// The key given out last must be seen by the tick at `turnTime` before the next one goes.
bool bTurnWaits = false;
DWORD turnTime = 0;

// The reset count of the platform (platform/common/platform_reset.h) that the keys held and
// waiting belong to: after a reset each call first forgets them.
unsigned heldSince = 0;

void ForgetKeysAfterReset() {
    if (!IsStale(heldSince))
        return;
    for (HeldKey& key : held)
        key = HeldKey{false, 0};
    waiting.clear();
    bTurnWaits = false;
    heldSince = ResetCount();
}

void ReleaseHeldKey(int scanCode) {
    driver::SetKeyboardKey(scanCode, false);
    held[scanCode].bHeld = false;
}

} // namespace

void PressKey(const TerminalKey& key, DWORD now) {
    ForgetKeysAfterReset();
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
    ForgetKeysAfterReset();
    for (int scanCode = 0; scanCode < 256; ++scanCode)
        if (held[scanCode].bHeld && held[scanCode].release <= due)
            ReleaseHeldKey(scanCode);
}

bool NextKeyRelease(DWORD& due) {
    ForgetKeysAfterReset();
    bool found = false;
    for (const HeldKey& key : held)
        if (key.bHeld && (!found || key.release < due)) {
            due = key.release;
            found = true;
        }
    return found;
}

void ReleaseAllKeys() {
    ForgetKeysAfterReset();
    for (int scanCode = 0; scanCode < 256; ++scanCode)
        if (held[scanCode].bHeld)
            ReleaseHeldKey(scanCode);
    waiting.clear();
    bTurnWaits = false;
}

void QueueKeys(const std::vector<TerminalKey>& keys) {
    ForgetKeysAfterReset();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        bool again = false;
        for (std::size_t before = 0; before < i && !again; ++before)
            again = keys[before].scanCode == keys[i].scanCode;
        waiting.push_back(WaitingKey{keys[i], again});
    }
}

bool TakeKeyDue(DWORD now, bool bTimer, DWORD nextTick, TerminalKey& key) {
    ForgetKeysAfterReset();
    if (waiting.empty() || (bTurnWaits && now < turnTime))
        return false;
    bTurnWaits = bTimer;
    turnTime = nextTick;
    const WaitingKey& next = waiting.front();
    int scanCode = next.key.scanCode;
    if (next.bPressAgain && scanCode > 0 && scanCode <= 0xFF && held[scanCode].bHeld) {
        ReleaseHeldKey(scanCode); // up for a tick, then down again
        waiting.front().bPressAgain = false;
        if (bTimer)
            return false;
    }
    key = waiting.front().key;
    waiting.pop_front();
    return true;
}

} // namespace platform::terminal
