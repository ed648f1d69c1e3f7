// A key the person pressed, delivered as Windows would see it: key messages for the window
// with the focus at once, and the DirectInput keyboard holding the key down for a few timer
// ticks (terminals report presses, never releases).
//
// DirectInput sees only the key itself. The modifiers that a terminal folds into a
// character or a sequence (Shift for 'Z', Ctrl for ^A) reach the dialog, which needs them
// for Shift+Tab, but not the DirectInput keyboard: a person who types 'Z' means the Z key,
// and terminals cannot report a modifier pressed alone.
//
// Keys that come together (one read: a paste, or keystrokes bunched by a slow link) wait in
// line and go down one after another, as a person types them: a poll takes one new key, so
// the next key goes down only after a timer tick has followed the press before it.
#pragma once

#include <vector>

#include "platform/platform.h"
#include "platform/terminal/key_decoder.h"

namespace platform::terminal {

// How long the DirectInput keyboard holds a key down, in virtual milliseconds.
const DWORD kKeyHoldTime = 50;

// Posts the key messages and presses the key on the DirectInput keyboard; pressing a key
// that is still held keeps it down longer (a terminal's key repeat).
void PressKey(const TerminalKey& key, DWORD now);

// Releases the keys held since before `due`; call it only at a time up to which every timer
// tick has been dispatched, so that each press is seen by at least one poll.
void ReleaseKeysDueBy(DWORD due);

// When the next held key is due to be released; false when none is held.
bool NextKeyRelease(DWORD& due);

// Releases every held key at once and drops the keys waiting in line.
void ReleaseAllKeys();

// Puts the keys of one read in line. A key that comes again within the same read is a new
// press: it is let up for a tick before it goes down again.
void QueueKeys(const std::vector<TerminalKey>& keys);

// Takes the next key in line when its turn has come at `now`; call it only at a time up to
// which every timer tick has been dispatched. `bTimer` and `nextTick` say when the next
// timer tick is due; without a timer nobody polls and every key's turn comes at once.
bool TakeKeyDue(DWORD now, bool bTimer, DWORD nextTick, TerminalKey& key);

} // namespace platform::terminal
