// The text of config.pad: what is written for a list, what is read back, and every way a
// text is not one, with the line it is found on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "keyconfig/pads/pad_identity_text.h"

namespace {

const GUID PRODUCT = {0x5A1DC0DE, 0x7E57, 0x4D1B, {0xA0, 0xB1, 0x50, 0x41, 0x44, 0, 0, 0}};
const GUID INSTANCE = {
    0x0123ABCD, 0x4567, 0x89EF, {0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10}};

const char ONE_PAD_TEXT[] =
    "KEYCONFIG_PADS 1\n"
    "config.sav 0123ABCD\n"
    "# The pads that config.sav's PAD1, PAD2, ... stand for, written with it.\n"
    "# Deleting this file makes the pads go by the order in which they are found.\n"
    "pad 3\n"
    "  instance {0123ABCD-4567-89EF-FEDC-BA9876543210}\n"
    "  product {5A1DC0DE-7E57-4D1B-A0B1-504144000000}\n"
    "  product name Virtual Pad\n"
    "  instance name Virtual Pad 3\n";

PadIdentityEntry Entry(int16_t index, const GUID& instance, const char* pszProduct,
                       const char* pszInstance) {
    PadIdentityEntry entry{};
    entry.index = index;
    entry.identity.instanceGuid = instance;
    entry.identity.productGuid = PRODUCT;
    std::strcpy(entry.identity.szProductName, pszProduct);
    std::strcpy(entry.identity.szInstanceName, pszInstance);
    return entry;
}

const uint32_t FINGERPRINT = 0x0123ABCD;

std::string Format(const PadIdentityList& list) {
    static char buffer[PAD_TEXT_MAX_SIZE];
    std::size_t length = FormatPadIdentityText(list, FINGERPRINT, buffer);
    return std::string(buffer, length);
}

// Parses and expects FINGERPRINT when the text parses.
bool Parse(const std::string& text, PadIdentityList* pList, PadTextProblem* pProblem) {
    uint32_t fingerprint = 0;
    bool bParsed = ParsePadIdentityText(reinterpret_cast<const uint8_t*>(text.data()), text.size(),
                                        pList, &fingerprint, pProblem);
    if (bParsed) {
        EXPECT_EQ(fingerprint, FINGERPRINT);
    }
    return bParsed;
}

TEST(PadIdentityText, OnePadIsWrittenAsDocumented) {
    PadIdentityList list{};
    list.count = 1;
    list.entry[0] = Entry(2, INSTANCE, "Virtual Pad", "Virtual Pad 3");
    EXPECT_EQ(Format(list), ONE_PAD_TEXT);
}

// Only a pad read through XInput has the token: a list without one is written as before.
TEST(PadIdentityText, APadReadThroughXInputHasItsTokenAndReadsBackSo) {
    PadIdentityList list{};
    list.count = 2;
    list.entry[0] = Entry(0, INSTANCE, "Controller", "Controller 1");
    list.entry[0].bXInput = true;
    list.entry[1] = Entry(2, PRODUCT, "Virtual Pad", "Virtual Pad 3");
    std::string text = Format(list);
    EXPECT_NE(text.find("\npad 1 xinput\n  instance "), std::string::npos) << text;
    EXPECT_NE(text.find("\npad 3\n  instance "), std::string::npos) << text;
    for (const std::string lineEnd : {"\n", "\r\n"}) {
        std::string read = text;
        for (std::size_t at = 0; (at = read.find('\n', at)) != std::string::npos;
             at += lineEnd.size())
            read.replace(at, 1, lineEnd);
        PadIdentityList back{};
        PadTextProblem problem{};
        ASSERT_TRUE(Parse(read, &back, &problem)) << problem.line;
        ASSERT_EQ(back.count, 2u);
        EXPECT_EQ(back.entry[0].index, 0);
        EXPECT_TRUE(back.entry[0].bXInput);
        EXPECT_EQ(back.entry[1].index, 2);
        EXPECT_FALSE(back.entry[1].bXInput);
    }
    PadIdentityList plain{};
    PadTextProblem problem{};
    ASSERT_TRUE(Parse(ONE_PAD_TEXT, &plain, &problem));
    EXPECT_FALSE(plain.entry[0].bXInput);
}

TEST(PadIdentityText, WhatIsWrittenReadsBackAndControlCharactersBecomeQuestionMarks) {
    PadIdentityList list{};
    list.count = 3;
    list.entry[0] = Entry(0, INSTANCE, "Pad\r\nTwo lines", "");
    list.entry[1] = Entry(4, PRODUCT, "パッド", " leading and trailing ");
    list.entry[2] = Entry(32766, GUID{}, "", "last index");
    PadIdentityList read{};
    PadTextProblem problem{};
    ASSERT_TRUE(Parse(Format(list), &read, &problem));
    ASSERT_EQ(read.count, 3u);
    EXPECT_STREQ(read.entry[0].identity.szProductName, "Pad??Two lines");
    EXPECT_TRUE(SameName(read.entry[0].identity.szProductName, "Pad\r\nTwo lines"));
    EXPECT_FALSE(SameName(read.entry[0].identity.szProductName, "Pad??Two line"));
    EXPECT_STREQ(read.entry[0].identity.szInstanceName, "");
    EXPECT_EQ(read.entry[0].identity.instanceGuid, INSTANCE);
    EXPECT_EQ(read.entry[1].index, 4);
    EXPECT_STREQ(read.entry[1].identity.szProductName, "パッド"); // Shift-JIS bytes kept
    EXPECT_STREQ(read.entry[1].identity.szInstanceName, " leading and trailing ");
    EXPECT_EQ(read.entry[2].index, 32766);
    EXPECT_EQ(read.entry[2].identity.productGuid, PRODUCT);
}

TEST(PadIdentityText, CrLfNotesBlankLinesLowerCaseAndAMissingLastLineEndAreRead) {
    std::string text = "KEYCONFIG_PADS 1\r\n\r\n# a note\r\nconfig.sav 0123abcd\r\npad 1\r\n"
                       "instance {0123abcd-4567-89ef-fedc-ba9876543210}\r\n"
                       "\t# another\r\n  product {5A1DC0DE-7E57-4D1B-A0B1-504144000000}\r\n"
                       "product name\r\ninstance name Pad";
    PadIdentityList read{};
    PadTextProblem problem{};
    ASSERT_TRUE(Parse(text, &read, &problem));
    ASSERT_EQ(read.count, 1u);
    EXPECT_EQ(read.entry[0].identity.instanceGuid, INSTANCE);
    EXPECT_STREQ(read.entry[0].identity.szProductName, "");
    EXPECT_STREQ(read.entry[0].identity.szInstanceName, "Pad");
}

TEST(PadIdentityText, SixteenPadsAreReadAndASeventeenthIsNot) {
    PadIdentityList list{};
    list.count = MAX_TRACKED_PADS;
    for (int i = 0; i < MAX_TRACKED_PADS; ++i)
        list.entry[i] = Entry(int16_t(i * 2), INSTANCE, "Virtual Pad", "Virtual Pad");
    std::string text = Format(list);
    PadIdentityList read{};
    PadTextProblem problem{};
    ASSERT_TRUE(Parse(text, &read, &problem));
    EXPECT_EQ(read.count, 16u);
    EXPECT_EQ(read.entry[15].index, 30);

    text += "pad 40\n";
    read.count = 99;
    EXPECT_FALSE(Parse(text, &read, &problem));
    EXPECT_EQ(problem.error, PAD_TEXT_TOO_MANY_PADS);
    EXPECT_EQ(problem.line, 4 + 16 * 5 + 1);
    EXPECT_EQ(read.count, 99u) << "a text that is not one leaves the list alone";
}

struct BadText {
    const char* what;
    std::string text;
    PadTextError error;
    int line;
};

// Where a line of ONE_PAD_TEXT starts.
std::size_t LineStart(int line) {
    std::string text = ONE_PAD_TEXT;
    std::size_t start = 0;
    for (int i = 1; i < line; ++i)
        start = text.find('\n', start) + 1;
    return start;
}

std::string WithLine(int line, const std::string& replacement) {
    std::string text = ONE_PAD_TEXT;
    std::size_t start = LineStart(line);
    return text.replace(start, text.find('\n', start) - start, replacement);
}

std::string FromLine(int line) {
    return std::string(ONE_PAD_TEXT).substr(LineStart(line));
}

std::string UpToLine(int line) {
    return std::string(ONE_PAD_TEXT).substr(0, LineStart(line));
}

TEST(PadIdentityText, ATextThatIsNotOneIsRefusedAtItsLine) {
    const BadText cases[] = {
        {"empty", "", PAD_TEXT_NO_HEADER, 1},
        {"config.sav's bytes", "R8_CONFIG_SAVE", PAD_TEXT_NO_HEADER, 1},
        {"another version", WithLine(1, "KEYCONFIG_PADS 2"), PAD_TEXT_NO_HEADER, 1},
        {"no fingerprint", "KEYCONFIG_PADS 1\n", PAD_TEXT_NO_FINGERPRINT, 2},
        {"a fingerprint a digit short", WithLine(2, "config.sav 0123ABC"), PAD_TEXT_NO_FINGERPRINT,
         2},
        {"a pad before the fingerprint", WithLine(2, "pad 1"), PAD_TEXT_NO_FINGERPRINT, 2},
        {"a field before any pad", WithLine(5, "  product name X"), PAD_TEXT_BAD_LINE, 5},
        {"pad 0", WithLine(5, "pad 0"), PAD_TEXT_BAD_NUMBER, 5},
        {"pad 32768", WithLine(5, "pad 32768"), PAD_TEXT_BAD_NUMBER, 5},
        {"a leading zero", WithLine(5, "pad 03"), PAD_TEXT_BAD_NUMBER, 5},
        {"a sign", WithLine(5, "pad -1"), PAD_TEXT_BAD_NUMBER, 5},
        {"a token glued to the number", WithLine(5, "pad 3xinput"), PAD_TEXT_BAD_NUMBER, 5},
        {"another token", WithLine(5, "pad 3 xinputs"), PAD_TEXT_BAD_NUMBER, 5},
        {"the token in capitals", WithLine(5, "pad 3 XINPUT"), PAD_TEXT_BAD_NUMBER, 5},
        {"the token without a number", WithLine(5, "pad  xinput"), PAD_TEXT_BAD_NUMBER, 5},
        {"not ascending", std::string(ONE_PAD_TEXT) + FromLine(5), PAD_TEXT_BAD_NUMBER, 10},
        {"fields out of order", WithLine(6, "  product {5A1DC0DE-7E57-4D1B-A0B1-504144000000}"),
         PAD_TEXT_BAD_LINE, 6},
        {"a GUID without braces", WithLine(6, "  instance 0123ABCD-4567-89EF-FEDC-BA9876543210"),
         PAD_TEXT_BAD_GUID, 6},
        {"a GUID with a non-hex digit",
         WithLine(7, "  product {5A1DC0DE-7E57-4D1B-A0B1-50414400000G}"), PAD_TEXT_BAD_GUID, 7},
        {"a GUID a digit short", WithLine(7, "  product {5A1DC0DE-7E57-4D1B-A0B1-50414400000}"),
         PAD_TEXT_BAD_GUID, 7},
        {"a name glued to its key", WithLine(8, "  product nameVirtual"), PAD_TEXT_BAD_LINE, 8},
        {"a name of MAX_PATH characters",
         WithLine(9, "  instance name " + std::string(MAX_PATH, 'x')), PAD_TEXT_LONG_NAME, 9},
        {"a zero byte in a name", WithLine(9, std::string("  instance name a\0b", 19)),
         PAD_TEXT_BAD_LINE, 9},
        {"cut inside an entry", UpToLine(8), PAD_TEXT_UNFINISHED, 8},
        {"too large", std::string(ONE_PAD_TEXT) + std::string(PAD_TEXT_MAX_SIZE, '#'),
         PAD_TEXT_TOO_LARGE, 0},
    };
    for (const BadText& bad : cases) {
        PadIdentityList read{};
        PadTextProblem problem{};
        EXPECT_FALSE(Parse(bad.text, &read, &problem)) << bad.what;
        EXPECT_EQ(problem.error, bad.error) << bad.what;
        EXPECT_EQ(problem.line, bad.line) << bad.what;
    }
}

} // namespace
