// The terminal's state while the front end owns it (raw input, the alternate screen, no
// cursor, keypad application mode) and its restoration on every way out: a normal end, exit(),
// SIGINT, SIGTERM, SIGHUP, SIGQUIT, a crash signal, a sanitizer's report. Ctrl+Z suspends
// with the terminal restored and takes it back on SIGCONT.
//
// An end signal (SIGINT, SIGTERM, SIGHUP) that comes while the terminal is taken over does
// not end the program at once, which could cut a file in half: it is held until the front
// end has finished the message being handled and calls EndBySignal. SIGQUIT (Ctrl+\) still
// ends it at once, for a program that no longer answers.
//
// While the front end runs, stderr goes to a temporary file, so that messages do not break
// the drawing; they are written to the real stderr when the terminal is given back.
#pragma once

#include <string>

namespace platform::terminal {

// Takes the terminal over; false (nothing changed) when stdin or stdout is no terminal.
bool EnterTerminalMode();

// Gives the terminal back and writes the messages held back; does nothing when not entered.
// Safe to call from a signal handler.
void LeaveTerminalMode();

// The terminal's size in cells; false when it cannot be asked.
bool TerminalSize(int& cols, int& rows);

// True once after the terminal's size changed or the program was continued after Ctrl+Z:
// the whole screen needs drawing again.
bool TakeRepaintRequest();

// The number of bytes written to stderr since the terminal was taken over.
long HeldBackMessageBytes();

// Writes all of `bytes` to the terminal.
void WriteToTerminal(const std::string& bytes);

// The first end signal held since the terminal was taken over; 0 when none came.
int PendingEndSignal();

// A descriptor that becomes readable when an end signal comes, for poll(); -1 when none.
int EndSignalDescriptor();

// Gives the terminal back and ends the program as `signal` would have.
[[noreturn]] void EndBySignal(int signal);

} // namespace platform::terminal
