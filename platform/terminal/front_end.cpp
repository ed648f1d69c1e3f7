#include "platform/terminal/front_end.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>

#include "platform/dinput/dinput_driver.h"
#include "platform/user/front_end_hook.h"
#include "platform/kernel/virtual_clock.h"
#include "platform/user/timers.h"
#include "platform/terminal/dialog_painter.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/key_presses.h"
#include "platform/terminal/terminal_mode.h"
#include "platform/terminal/window_pictures.h"

namespace platform::terminal {
namespace {

// How long an Esc waits for the rest of a sequence before it counts as the Esc key.
const long long kEscapeWait = 50;
// How far virtual time may fall behind real time before the backlog is given up (a timer
// that fell behind fires once, as on Windows).
const long long kMostLag = 200;

long long RealNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

struct TerminalSession {
    ui::FrontEnd frontEnd{};                // what the modal loops call
    const ui::FrontEnd* previous = nullptr; // the front end installed before
    std::unique_ptr<TextEncoder> encoder;
    KeyDecoder decoder;
    long long escapeDeadline = 0;
    ScreenBuffer shown;
    bool bShownValid = false; // what the terminal shows is `shown`
    bool bDirty = true;
    bool bWindowsShown = true; // false while the terminal is too small for them
    std::string note;          // replaces the help line until the next key
    long heldBackBytes = 0;
    // Virtual time `virtualBase` was real time `realBase`.
    long long realBase = 0;
    long long virtualBase = 0;
};

TerminalSession* session = nullptr;

long long RealTimeOf(long long virtualTime) {
    return session->realBase + (virtualTime - session->virtualBase);
}

void Paint() {
    TerminalSession& self = *session;
    int cols = 80, rows = 24;
    TerminalSize(cols, rows);
    long heldBack = HeldBackMessageBytes();
    if (heldBack != self.heldBackBytes && self.note.empty())
        self.note = "Messages on stderr are held back until the program ends";
    self.heldBackBytes = heldBack;
    ScreenBuffer next(cols, rows);
    self.bWindowsShown = PaintWindows(next, *self.encoder, PictureWindows(), self.note);
    if (!self.bWindowsShown)
        ReleaseAllKeys(); // keys still in line are not taken either
    bool sameSize = self.bShownValid && self.shown.Cols() == cols && self.shown.Rows() == rows;
    std::string bytes = sameSize ? Repaint(&self.shown, next) : "\x1b[2J" + Repaint(nullptr, next);
    WriteToTerminal(bytes);
    self.shown = next;
    self.bShownValid = true;
    self.bDirty = false;
}

void Deliver(const TerminalKey& key) {
    session->note.clear();
    session->bDirty = true;
    if (key.bBeyondAscii) {
        session->note = "No key types that character: keys are read as a US keyboard types them";
    } else if (key.scanCode == 0) {
        session->note = "That key sequence names no key known here";
    } else if (key.scanCode == DIK_L && key.bControl && !key.bShift && !key.bAlt) {
        session->bShownValid = false; // Ctrl+L: draw everything again
    } else {
        PressKey(key, VirtualNow());
    }
}

// Delivers the keys whose turn has come (one poll apart); false when none had.
bool DeliverKeysDue() {
    DWORD nextTick = 0;
    bool timer = NextTimerDue(nextTick);
    bool delivered = false;
    TerminalKey key;
    while (TakeKeyDue(VirtualNow(), timer, nextTick, key)) {
        Deliver(key);
        delivered = true;
    }
    return delivered;
}

// Waits until the next thing due (a timer tick, a key release, the end of an Esc's wait)
// or a keystroke; false when the terminal has gone.
bool WaitForInput() {
    TerminalSession& self = *session;
    long long now = RealNow();
    long long deadline = -1;
    auto consider = [&](long long time) {
        if (deadline < 0 || time < deadline)
            deadline = time;
    };
    DWORD due = 0;
    if (NextTimerDue(due))
        consider(RealTimeOf(due));
    if (NextKeyRelease(due))
        consider(RealTimeOf(due));
    if (self.decoder.IsPending())
        consider(self.escapeDeadline);
    int timeout = deadline < 0 ? -1 : deadline <= now ? 0 : int(deadline - now);

    pollfd waits[2] = {{STDIN_FILENO, POLLIN, 0}, {EndSignalDescriptor(), POLLIN, 0}};
    int ready = poll(waits, waits[1].fd < 0 ? 1 : 2, timeout);
    if (ready < 0)
        return errno == EINTR; // a signal: the caller comes back at once
    if (PendingEndSignal() != 0)
        return true; // the caller ends the program
    const pollfd& input = waits[0];
    std::vector<TerminalKey> keys;
    if (ready > 0 && (input.revents & POLLIN)) {
        unsigned char bytes[256];
        ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
        if (got <= 0)
            return got < 0 && errno == EINTR;
        for (ssize_t i = 0; i < got; ++i)
            self.decoder.Feed(bytes[i], keys);
        if (self.decoder.IsPending())
            self.escapeDeadline = RealNow() + kEscapeWait;
    } else if (ready > 0 && input.revents != 0) {
        return false; // hung up
    }
    if (self.decoder.IsPending() && RealNow() >= self.escapeDeadline)
        self.decoder.Flush(keys);
    if (self.bWindowsShown)
        QueueKeys(keys); // else nobody can see what they would do
    return true;
}

// Lets virtual time catch up with real time, one timer tick at a time.
void FollowRealTime() {
    TerminalSession& self = *session;
    long long virtualNow = VirtualNow();
    long long target = self.virtualBase + (RealNow() - self.realBase);
    if (target - virtualNow > kMostLag) {
        self.realBase += target - virtualNow - kMostLag;
        target = virtualNow + kMostLag;
    }
    DWORD due = 0;
    if (NextTimerDue(due) && due < target)
        target = due;
    if (target > virtualNow)
        AdvanceVirtualTimeTo(DWORD(target));
}

// An end signal held meanwhile ends the program here, between two messages: whatever the
// last message did (a save, say) is complete.
void EndIfSignalled() {
    if (int signal = PendingEndSignal()) {
        ReleaseAllKeys();
        EndBySignal(signal);
    }
}

bool Idle(void*) {
    TerminalSession& self = *session;
    EndIfSignalled();
    // Every tick up to now has been dispatched, so a key held since before has been seen.
    ReleaseKeysDueBy(VirtualNow());
    if (DeliverKeysDue())
        return true; // their messages go first
    if (TakeRepaintRequest())
        self.bShownValid = false;
    if (self.bDirty || !self.bShownValid)
        Paint();
    if (!WaitForInput())
        return false;
    EndIfSignalled();
    FollowRealTime();
    return true;
}

void WindowsChanged(void*) {
    session->bDirty = true;
}

} // namespace

bool StartFrontEnd() {
    if (session != nullptr)
        return true;
    if (!EnterTerminalMode())
        return false;
    session = new TerminalSession;
    std::string codeset = LocaleCodeset();
    session->encoder.reset(new TextEncoder(codeset));
    if (!session->encoder->CanConvert() || codeset == "ANSI_X3.4-1968")
        session->note = "Japanese texts need a locale such as C.UTF-8 (LANG=C.UTF-8); the " +
                        codeset + " codeset shows them as '?'";
    session->realBase = RealNow();
    session->virtualBase = VirtualNow();
    session->frontEnd.pfnIdle = &Idle;
    session->frontEnd.pfnWindowsChanged = &WindowsChanged;
    session->frontEnd.pContext = session;
    session->previous = ui::InstallFrontEnd(&session->frontEnd);
    return true;
}

void StopFrontEnd() {
    if (session == nullptr)
        return;
    ReleaseAllKeys();
    ui::InstallFrontEnd(session->previous);
    delete session;
    session = nullptr;
    // A signal held since the last message: the program ends as it says, not as it would have.
    if (int signal = PendingEndSignal())
        EndBySignal(signal);
    LeaveTerminalMode();
}

} // namespace platform::terminal
