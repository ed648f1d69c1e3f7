#include "platform/terminal/key_decoder.h"

#include <cstdlib>

#include "platform/platform.h"

namespace platform::terminal {
namespace {

const unsigned char kEsc = 0x1B;
const std::size_t kLongestSequence = 32; // longer ones are no keys

TerminalKey Key(int scanCode, bool bShift = false, bool bControl = false, bool bAlt = false) {
    return TerminalKey{scanCode, bShift, bControl, bAlt};
}

const TerminalKey kUnknown = Key(0);
// One per character: the first byte of its UTF-8 form (or its one byte in an 8-bit charset);
// the UTF-8 continuation bytes 80..BF say nothing more.
const TerminalKey kBeyondAscii = TerminalKey{0, false, false, false, true};

bool StartsCharacterBeyondAscii(unsigned char byte) {
    return byte >= 0xC0;
}

// Letters in alphabetical order and the digits 1..9, 0 as the keyboard's rows give them.
const int kLetters[26] = {DIK_A, DIK_B, DIK_C, DIK_D, DIK_E, DIK_F, DIK_G, DIK_H, DIK_I,
                          DIK_J, DIK_K, DIK_L, DIK_M, DIK_N, DIK_O, DIK_P, DIK_Q, DIK_R,
                          DIK_S, DIK_T, DIK_U, DIK_V, DIK_W, DIK_X, DIK_Y, DIK_Z};

struct Punctuation {
    char plain;
    char shifted;
    int scanCode;
};

// The US layout: each key with the character it types alone and with Shift.
const Punctuation kPunctuation[] = {
    {'1', '!', DIK_1},           {'2', '@', DIK_2},        {'3', '#', DIK_3},
    {'4', '$', DIK_4},           {'5', '%', DIK_5},        {'6', '^', DIK_6},
    {'7', '&', DIK_7},           {'8', '*', DIK_8},        {'9', '(', DIK_9},
    {'0', ')', DIK_0},           {'-', '_', DIK_MINUS},    {'=', '+', DIK_EQUALS},
    {'[', '{', DIK_LBRACKET},    {']', '}', DIK_RBRACKET}, {';', ':', DIK_SEMICOLON},
    {'\'', '"', DIK_APOSTROPHE}, {'`', '~', DIK_GRAVE},    {'\\', '|', DIK_BACKSLASH},
    {',', '<', DIK_COMMA},       {'.', '>', DIK_PERIOD},   {'/', '?', DIK_SLASH},
};

// xterm's modifier parameter: 1 + (1 Shift, 2 Alt, 4 Control, 8 Meta).
TerminalKey WithModifiers(TerminalKey key, int parameter) {
    int bits = parameter > 1 ? parameter - 1 : 0;
    key.bShift = key.bShift || (bits & 1);
    key.bAlt = key.bAlt || (bits & 2) || (bits & 8);
    key.bControl = key.bControl || (bits & 4);
    return key;
}

// Keys named by a final letter: CSI A, SS3 A and their modified forms.
int KeyOfFinalLetter(char final) {
    switch (final) {
    case 'A':
        return DIK_UP;
    case 'B':
        return DIK_DOWN;
    case 'C':
        return DIK_RIGHT;
    case 'D':
        return DIK_LEFT;
    case 'H':
        return DIK_HOME;
    case 'F':
        return DIK_END;
    case 'E':
        return DIK_NUMPAD5; // the keypad's centre key without Num Lock
    case 'P':
        return DIK_F1;
    case 'Q':
        return DIK_F2;
    case 'R':
        return DIK_F3;
    case 'S':
        return DIK_F4;
    }
    return 0;
}

// Keys named by a number: CSI n ~ (VT220 editing keys and function keys).
int KeyOfNumber(int number) {
    switch (number) {
    case 1:
    case 7:
        return DIK_HOME;
    case 2:
        return DIK_INSERT;
    case 3:
        return DIK_DELETE;
    case 4:
    case 8:
        return DIK_END;
    case 5:
        return DIK_PRIOR;
    case 6:
        return DIK_NEXT;
    case 11:
        return DIK_F1;
    case 12:
        return DIK_F2;
    case 13:
        return DIK_F3;
    case 14:
        return DIK_F4;
    case 15:
        return DIK_F5;
    case 17:
        return DIK_F6;
    case 18:
        return DIK_F7;
    case 19:
        return DIK_F8;
    case 20:
        return DIK_F9;
    case 21:
        return DIK_F10;
    case 23:
        return DIK_F11;
    case 24:
        return DIK_F12;
    }
    return 0;
}

// The keypad in application mode: SS3 followed by a letter.
int KeyOfKeypadLetter(char final) {
    if (final >= 'p' && final <= 'y') {
        static const int digits[10] = {DIK_NUMPAD0, DIK_NUMPAD1, DIK_NUMPAD2, DIK_NUMPAD3,
                                       DIK_NUMPAD4, DIK_NUMPAD5, DIK_NUMPAD6, DIK_NUMPAD7,
                                       DIK_NUMPAD8, DIK_NUMPAD9};
        return digits[final - 'p'];
    }
    switch (final) {
    case 'M':
        return DIK_NUMPADENTER;
    case 'j':
        return DIK_MULTIPLY;
    case 'k':
        return DIK_ADD;
    case 'm':
        return DIK_SUBTRACT;
    case 'n':
        return DIK_DECIMAL;
    case 'o':
        return DIK_DIVIDE;
    }
    return 0;
}

// rxvt marks Shift+arrows as CSI a..d and Control+arrows as SS3 a..d.
int KeyOfLowerArrow(char final) {
    if (final >= 'a' && final <= 'd')
        return KeyOfFinalLetter(char(final - 'a' + 'A'));
    return 0;
}

// Splits "n;m" into its two numbers (absent ones are 1, as xterm leaves them out).
void ReadParameters(const std::string& text, int& first, int& second) {
    first = 1;
    second = 1;
    std::size_t semicolon = text.find(';');
    std::string a = text.substr(0, semicolon);
    if (!a.empty())
        first = std::atoi(a.c_str());
    if (semicolon != std::string::npos)
        second = std::atoi(text.c_str() + semicolon + 1);
}

bool IsDigitsAndSemicolons(const std::string& text) {
    for (char c : text)
        if (!(c >= '0' && c <= '9') && c != ';')
            return false;
    return true;
}

TerminalKey DecodeCsi(const std::string& body, char final) {
    if (!IsDigitsAndSemicolons(body))
        return kUnknown; // private sequences: mouse reports, terminal answers
    int first = 1, second = 1;
    ReadParameters(body, first, second);
    if (final == 'Z')
        return WithModifiers(Key(DIK_TAB, true), second);
    if (final == '~')
        return KeyOfNumber(first) ? WithModifiers(Key(KeyOfNumber(first)), second) : kUnknown;
    // rxvt's modified editing and function keys: $ Shift, ^ Control, @ both.
    if ((final == '$' || final == '^' || final == '@') && KeyOfNumber(first))
        return Key(KeyOfNumber(first), final != '^', final != '$');
    if (KeyOfLowerArrow(final))
        return Key(KeyOfLowerArrow(final), true);
    if (KeyOfFinalLetter(final))
        return WithModifiers(Key(KeyOfFinalLetter(final)), second);
    return kUnknown;
}

TerminalKey DecodeSs3(const std::string& body, char final) {
    if (!IsDigitsAndSemicolons(body))
        return kUnknown;
    int modifiers = body.empty() ? 1 : std::atoi(body.c_str());
    if (KeyOfKeypadLetter(final))
        return WithModifiers(Key(KeyOfKeypadLetter(final)), modifiers);
    if (KeyOfLowerArrow(final))
        return Key(KeyOfLowerArrow(final), false, true);
    if (KeyOfFinalLetter(final))
        return WithModifiers(Key(KeyOfFinalLetter(final)), modifiers);
    return kUnknown;
}

// The Linux console's function keys: CSI [ A .. CSI [ E.
TerminalKey DecodeConsoleFunctionKey(char final) {
    static const int keys[5] = {DIK_F1, DIK_F2, DIK_F3, DIK_F4, DIK_F5};
    if (final >= 'A' && final <= 'E')
        return Key(keys[final - 'A']);
    return kUnknown;
}

bool IsFinalByte(unsigned char byte) {
    return byte >= 0x40 && byte <= 0x7E;
}
bool IsParameterByte(unsigned char byte) {
    return byte >= 0x20 && byte <= 0x3F;
}

} // namespace

TerminalKey KeyOfCharacter(unsigned char c) {
    if (c >= 'a' && c <= 'z')
        return Key(kLetters[c - 'a']);
    if (c >= 'A' && c <= 'Z')
        return Key(kLetters[c - 'A'], true);
    for (const Punctuation& key : kPunctuation) {
        if (c == static_cast<unsigned char>(key.plain))
            return Key(key.scanCode);
        if (c == static_cast<unsigned char>(key.shifted))
            return Key(key.scanCode, true);
    }
    switch (c) {
    case ' ':
        return Key(DIK_SPACE);
    case '\r':
    case '\n':
        return Key(DIK_RETURN);
    case '\t':
        return Key(DIK_TAB);
    case 0x08:
    case 0x7F:
        return Key(DIK_BACK);
    case kEsc:
        return Key(DIK_ESCAPE);
    case 0x00:
        return Key(DIK_SPACE, false, true);
    case 0x1C:
        return Key(DIK_BACKSLASH, false, true);
    case 0x1D:
        return Key(DIK_RBRACKET, false, true);
    case 0x1E:
        return Key(DIK_6, true, true);
    case 0x1F:
        return Key(DIK_MINUS, true, true);
    }
    if (c >= 0x01 && c <= 0x1A)
        return Key(kLetters[c - 1], false, true);
    return kUnknown; // bytes of characters beyond ASCII
}

void KeyDecoder::Feed(unsigned char byte, std::vector<TerminalKey>& keys) {
    if (pending.empty()) {
        if (byte == kEsc)
            pending.assign(1, char(kEsc));
        else if (KeyOfCharacter(byte).scanCode != 0)
            keys.push_back(KeyOfCharacter(byte));
        else if (StartsCharacterBeyondAscii(byte))
            keys.push_back(kBeyondAscii);
        return;
    }
    if (pending.size() == 1) {
        if (byte == '[' || byte == 'O') {
            pending += char(byte);
        } else if (byte == kEsc) {
            keys.push_back(Key(DIK_ESCAPE)); // the first Esc stood alone
        } else {
            TerminalKey key = KeyOfCharacter(byte); // Alt sends Esc before the character
            key.bAlt = true;
            pending.clear();
            if (key.scanCode != 0)
                keys.push_back(key);
            else if (StartsCharacterBeyondAscii(byte))
                keys.push_back(kBeyondAscii);
        }
        return;
    }
    bool console = pending.size() >= 3 && pending.compare(0, 3, "\x1b[[") == 0;
    if (pending == "\x1b[" && byte == '[') {
        pending += char(byte);
    } else if (console && byte >= 0x20 && byte <= 0x7E) {
        pending += char(byte);
        FinishSequence(keys);
    } else if (IsParameterByte(byte) && pending.size() < kLongestSequence) {
        pending += char(byte);
    } else if (IsFinalByte(byte)) {
        pending += char(byte);
        FinishSequence(keys);
    } else {
        // Broken off: what came so far names no key; the byte starts afresh.
        pending.clear();
        keys.push_back(kUnknown);
        Feed(byte, keys);
    }
}

void KeyDecoder::FinishSequence(std::vector<TerminalKey>& keys) {
    std::string sequence;
    sequence.swap(pending);
    char final = sequence.back();
    std::string body = sequence.substr(2, sequence.size() - 3);
    if (sequence[1] == 'O')
        keys.push_back(DecodeSs3(body, final));
    else if (!body.empty() && body[0] == '[')
        keys.push_back(body.size() == 1 ? DecodeConsoleFunctionKey(final) : kUnknown);
    else
        keys.push_back(DecodeCsi(body, final));
}

void KeyDecoder::Flush(std::vector<TerminalKey>& keys) {
    if (pending.empty())
        return;
    if (pending.size() == 1) {
        keys.push_back(Key(DIK_ESCAPE));
    } else if (pending.size() == 2) {
        TerminalKey key = KeyOfCharacter(static_cast<unsigned char>(pending[1]));
        key.bAlt = true; // Alt+[ or Alt+O
        keys.push_back(key);
    } else {
        keys.push_back(kUnknown);
    }
    pending.clear();
}

} // namespace platform::terminal
