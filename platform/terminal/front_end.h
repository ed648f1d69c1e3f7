// The terminal front end: while it runs, the modal loops of dialogs and message boxes are
// run by the terminal. It draws the windows shown, turns keystrokes into the user's
// input, and lets virtual time follow real time (a 10 ms timer ticks every real 10 ms).
#pragma once

namespace platform::terminal {

// Takes the terminal over and installs itself as the front end of the modal loops; false,
// with nothing changed, when stdin or stdout is no terminal. The locale must be set
// (setlocale(LC_ALL, "")): its codeset is the terminal's encoding.
bool StartFrontEnd();

// Releases held keys, removes the front end and gives the terminal back (as the exit paths do).
// An end signal held meanwhile then ends the program as that signal does.
void StopFrontEnd();

} // namespace platform::terminal
