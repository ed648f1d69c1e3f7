#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform::terminal {

bool operator==(const TerminalKey& a, const TerminalKey& b) {
    return a.scanCode == b.scanCode && a.bShift == b.bShift && a.bControl == b.bControl &&
           a.bAlt == b.bAlt;
}

void PrintTo(const TerminalKey& key, std::ostream* out) {
    *out << "scan 0x" << std::hex << key.scanCode << (key.bShift ? " Shift" : "")
         << (key.bControl ? " Ctrl" : "") << (key.bAlt ? " Alt" : "");
}

} // namespace platform::terminal

namespace {

using platform::terminal::KeyDecoder;
using platform::terminal::TerminalKey;

const bool S = true, C = true, A = true, _ = false;

// The keys a terminal's bytes decode to, as if a wait followed them.
std::vector<TerminalKey> Decode(const std::string& bytes) {
    KeyDecoder decoder;
    std::vector<TerminalKey> keys;
    for (char c : bytes)
        decoder.Feed(static_cast<unsigned char>(c), keys);
    decoder.Flush(keys);
    return keys;
}

struct Case {
    const char* bytes;
    TerminalKey key;
};

// Cases are named by their bytes in hex.
void PrintTo(const Case& c, std::ostream* out) {
    const char* digits = "0123456789abcdef";
    for (const char* p = c.bytes; *p; ++p) {
        unsigned char byte = static_cast<unsigned char>(*p);
        *out << (p == c.bytes ? "" : " ") << digits[byte >> 4] << digits[byte & 15];
    }
}

class OneKey : public ::testing::TestWithParam<Case> {};

TEST_P(OneKey, DecodesToItsScanCodeAndModifiers) {
    std::vector<TerminalKey> keys = Decode(GetParam().bytes);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0], GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, OneKey,
    ::testing::Values(Case{"a", {DIK_A, _, _, _}}, Case{"Z", {DIK_Z, S, _, _}},
                      Case{"7", {DIK_7, _, _, _}}, Case{"&", {DIK_7, S, _, _}},
                      Case{"\r", {DIK_RETURN, _, _, _}}, Case{"\n", {DIK_RETURN, _, _, _}},
                      Case{"\t", {DIK_TAB, _, _, _}}, Case{" ", {DIK_SPACE, _, _, _}},
                      Case{"\x7f", {DIK_BACK, _, _, _}}, Case{"\b", {DIK_BACK, _, _, _}},
                      Case{"\x01", {DIK_A, _, C, _}}, Case{"/", {DIK_SLASH, _, _, _}},
                      Case{"~", {DIK_GRAVE, S, _, _}}, Case{"\x1b", {DIK_ESCAPE, _, _, _}},
                      Case{"\x1bx", {DIK_X, _, _, A}}));

INSTANTIATE_TEST_SUITE_P(
    Sequences, OneKey,
    ::testing::Values(Case{"\x1b[A", {DIK_UP, _, _, _}}, Case{"\x1bOB", {DIK_DOWN, _, _, _}},
                      Case{"\x1b[1;5C", {DIK_RIGHT, _, C, _}},
                      Case{"\x1b[1;2D", {DIK_LEFT, S, _, _}}, Case{"\x1b[Z", {DIK_TAB, S, _, _}},
                      Case{"\x1bOP", {DIK_F1, _, _, _}}, Case{"\x1b[11~", {DIK_F1, _, _, _}},
                      Case{"\x1b[[E", {DIK_F5, _, _, _}}, Case{"\x1b[15~", {DIK_F5, _, _, _}},
                      Case{"\x1b[24;2~", {DIK_F12, S, _, _}}, Case{"\x1b[1;3S", {DIK_F4, _, _, A}},
                      Case{"\x1b[3~", {DIK_DELETE, _, _, _}}, Case{"\x1b[5~", {DIK_PRIOR, _, _, _}},
                      Case{"\x1b[H", {DIK_HOME, _, _, _}}, Case{"\x1b[4~", {DIK_END, _, _, _}},
                      Case{"\x1b[2^", {DIK_INSERT, _, C, _}}, Case{"\x1b[a", {DIK_UP, S, _, _}},
                      Case{"\x1bOd", {DIK_LEFT, _, C, _}}));

INSTANTIATE_TEST_SUITE_P(Keypad, OneKey,
                         ::testing::Values(Case{"\x1bOp", {DIK_NUMPAD0, _, _, _}},
                                           Case{"\x1bOy", {DIK_NUMPAD9, _, _, _}},
                                           Case{"\x1bOM", {DIK_NUMPADENTER, _, _, _}},
                                           Case{"\x1bOk", {DIK_ADD, _, _, _}},
                                           Case{"\x1bOo", {DIK_DIVIDE, _, _, _}},
                                           Case{"\x1b[E", {DIK_NUMPAD5, _, _, _}}));

TEST(KeyDecoder, AnEscWaitsUntilTheNextByteOrTheWaitSaysWhatItIs) {
    KeyDecoder decoder;
    std::vector<TerminalKey> keys;
    decoder.Feed(0x1B, keys);
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(decoder.IsPending());
    decoder.Feed('[', keys);
    decoder.Feed('B', keys);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].scanCode, DIK_DOWN);
    EXPECT_FALSE(decoder.IsPending());

    keys.clear();
    decoder.Feed(0x1B, keys);
    decoder.Flush(keys);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].scanCode, DIK_ESCAPE);
    EXPECT_FALSE(decoder.IsPending());
}

TEST(KeyDecoder, KeysThatArriveTogetherComeOutInOrder) {
    std::vector<int> codes;
    for (const TerminalKey& key : Decode("\x1b\x1b[Aq\x1b[Z\r"))
        codes.push_back(key.scanCode);
    EXPECT_EQ(codes, (std::vector<int>{DIK_ESCAPE, DIK_UP, DIK_Q, DIK_TAB, DIK_RETURN}));
}

TEST(KeyDecoder, UnknownOrBrokenSequencesNameNoKeyAndDecodingGoesOn) {
    struct {
        const char* bytes;
        std::vector<int> codes;
    } cases[] = {
        {"\x1b[99~a", {0, DIK_A}},      // no such key number
        {"\x1b[<0;10;5Mb", {0, DIK_B}}, // a mouse report
        {"\x1b[1\x1b[A", {0, DIK_UP}},  // broken off by the next sequence
        {"\x1b[1;5", {0}},              // cut off by the wait
    };
    for (const auto& c : cases) {
        std::vector<int> codes;
        for (const TerminalKey& key : Decode(c.bytes)) {
            codes.push_back(key.scanCode);
            EXPECT_FALSE(key.bBeyondAscii);
        }
        EXPECT_EQ(codes, c.codes) << "bytes: " << ::testing::PrintToString(std::string(c.bytes));
    }
}

// Each character beyond ASCII is one key without a scan code, marked so, whatever the length
// of its UTF-8 form (or in an 8-bit charset); the keys around it come through.
TEST(KeyDecoder, ACharacterBeyondAsciiIsOneKeyThatNoKeyTypes) {
    struct {
        const char* bytes;
        std::vector<int> codes;
    } cases[] = {
        {"\xc3\xa4"
         "c",
         {0, DIK_C}},                                     // "ä" in UTF-8
        {"a\xe3\x81\x82\xf0\x9f\x98\x80", {DIK_A, 0, 0}}, // three and four bytes
        {"\xe4", {0}},                                    // "ä" in Latin-1
        {"\x1b\xc3\xa4", {0}},                            // with Alt
    };
    for (const auto& c : cases) {
        std::vector<int> codes;
        for (const TerminalKey& key : Decode(c.bytes)) {
            codes.push_back(key.scanCode);
            EXPECT_EQ(key.bBeyondAscii, key.scanCode == 0);
        }
        EXPECT_EQ(codes, c.codes) << "bytes: " << ::testing::PrintToString(std::string(c.bytes));
    }
}

} // namespace
