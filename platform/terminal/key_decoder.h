// The bytes a terminal sends for keystrokes, turned into keys named by their DirectInput scan
// codes. Characters are taken as a US keyboard types them; escape sequences are those of
// xterm-compatible terminals (VT100/VT220, xterm, rxvt, tmux, the Linux console).
#pragma once

#include <string>
#include <vector>

namespace platform::terminal {

struct TerminalKey {
    int scanCode; // DIK_*; 0 for a sequence that names no key known here
    bool bShift;
    bool bControl;
    bool bAlt;
    bool bBeyondAscii = false; // scanCode 0: a character beyond ASCII, which no US key types
};

// A lone Esc cannot be told from the start of a sequence until the next byte or a short wait
// says which: while IsPending() the caller waits that long for more, then calls Flush().
class KeyDecoder {
public:
    // Takes one byte; the keys it completes are appended to `keys`.
    void Feed(unsigned char byte, std::vector<TerminalKey>& keys);
    // True while an Esc or an unfinished sequence waits for more bytes.
    bool IsPending() const { return !pending.empty(); }
    // No more bytes came: a lone Esc is the Esc key, an unfinished sequence an unknown key.
    void Flush(std::vector<TerminalKey>& keys);

private:
    void FinishSequence(std::vector<TerminalKey>& keys);
    std::string pending; // from the Esc on
};

// The key a plain character (not an escape sequence) stands for; scanCode 0 for none.
TerminalKey KeyOfCharacter(unsigned char c);

} // namespace platform::terminal
