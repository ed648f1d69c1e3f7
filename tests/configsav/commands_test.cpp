// The commands as the program runs them: exit codes, where their words go, and write, which
// makes OUT whole or leaves it as it was.
#include <sstream>

#include "tests/configsav/configsav_fixture.h"
#include "app/texts/component_texts.h"
#include "tools/configsav/commands.h"
#include "tools/configsav/config_text.h"
#include "tools/configsav/slot_text.h"

namespace {

class Commands : public OutputFolder {
protected:
    // A table with every kind of label, and its printed text.
    void SetUp() override {
        OutputFolder::SetUp();
        table = DefaultTable();
        table.setting[0].slot[1] = KeyAssign{-1, 146}; // ":" that is not 40
        table.setting[5].slot[0] = KeyAssign{-1, 84};  // no name
        table.setting[6].slot[2] = KeyAssign{7, 20};
        map = PlayerSettingMap{{8, 0, int8_t(200), 3, 4}};
        image = ImageOf(table, map);
        std::ostringstream out, err;
        ASSERT_EQ(PrintCommand("config.sav", Contents(image), false, out, err), EXIT_LOADS);
        text = out.str();
        EXPECT_EQ(err.str(), "");
    }

    int Write(const std::string& source, const std::string& out) {
        std::ostringstream err;
        int status = WriteCommand("keys.txt", source, out, err);
        errors = err.str();
        return status;
    }

    KeyAssignTable table;
    PlayerSettingMap map;
    Bytes image;
    std::string text;
    std::string errors;
};

TEST_F(Commands, PrintThenWriteGivesTheSameBytes) {
    std::string out = PathOf("out.sav");
    ASSERT_EQ(Write(text, out), EXIT_LOADS) << errors;
    EXPECT_EQ(ReadBytes(out), image);
    EXPECT_EQ(Names(), std::vector<std::string>{"out.sav"});
}

// A text saved by an editor: UTF-8 with a byte-order mark (Notepad), or Shift-JIS (an editor
// on a Japanese Windows), gives the bytes that print's UTF-8 does.
TEST_F(Commands, WriteReadsUtf8WithOrWithoutAMarkAndShiftJisAlike) {
    std::string shiftJis = text;
    for (const char* pszArrow : {"↑", "↓", "←", "→"})
        for (std::size_t at; (at = shiftJis.find(Shown(pszArrow))) != std::string::npos;)
            shiftJis.replace(at, Shown(pszArrow).size(), pszArrow);
    ASSERT_NE(shiftJis, text);
    ASSERT_FALSE(IsUtf8(shiftJis));
    for (const std::string& source : {"\xEF\xBB\xBF" + text, shiftJis}) {
        std::string out = PathOf("out.sav");
        ASSERT_EQ(Write(source, out), EXIT_LOADS) << errors;
        EXPECT_EQ(ReadBytes(out), image);
    }
}

TEST_F(Commands, WriteTurnsDownUtf16AndAMarkBeforeNoUtf8) {
    struct Case {
        std::string source;
        const char* pszError;
    } cases[] = {
        {std::string("\xFF\xFEs\0e\0", 6),
         "keys.txt: a UTF-16 text: save it as UTF-8 or Shift-JIS\n"},
        {std::string("\xFE\xFF\0s\0e", 6),
         "keys.txt: a UTF-16 text: save it as UTF-8 or Shift-JIS\n"},
        {"\xEF\xBB\xBF" + std::string("  Up \x81\xAA\n"),
         "keys.txt: a byte-order mark of UTF-8, but the text is no UTF-8\n"},
    };
    std::string out = PathOf("config.sav");
    for (const Case& c : cases) {
        EXPECT_EQ(Write(c.source, out), EXIT_REJECTED);
        EXPECT_EQ(errors, c.pszError);
    }
    EXPECT_TRUE(Names().empty());
}

TEST(TextEncoding, IsUtf8TakesOnlyWellFormedUtf8) {
    struct Case {
        const char* pszBytes;
        bool bUtf8;
    } cases[] = {
        {"plain", true},         {"\xE2\x86\x91", true},      {"\xF0\x9F\x8E\xAE", true},
        {"\x81\xAA", false},     {"\xC0\xAF", false},         {"\xE0\x80\xAF", false},
        {"\xED\xA0\x80", false}, {"\xF4\x90\x80\x80", false}, {"\xE2\x86", false},
        {"\xB1\xB2", false}, // half-width katakana in Shift-JIS
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsUtf8(c.pszBytes), c.bUtf8) << c.pszBytes;
}

TEST_F(Commands, WriteReplacesAnOlderLongerFileWhole) {
    std::string out = PathOf("config.sav");
    WriteBytes(out, Bytes(400, 0xEE));
    ASSERT_EQ(Write(text, out), EXIT_LOADS) << errors;
    EXPECT_EQ(ReadBytes(out), image);
}

TEST_F(Commands, ABrokenTextLeavesOutAsItWasAndSaysWhere) {
    std::string out = PathOf("config.sav");
    Bytes old = ImageOf(DefaultTable(), DEFAULT_MAP);
    WriteBytes(out, old);
    std::string broken = text;
    broken.replace(broken.find("  Button1  A"), 12, "  Button1  AA");
    EXPECT_EQ(Write(broken, out), EXIT_REJECTED);
    EXPECT_EQ(errors.find("keys.txt:6: unknown key name"), 0u) << errors;
    EXPECT_EQ(ReadBytes(out), old);
    EXPECT_EQ(Names(), std::vector<std::string>{"config.sav"});
}

TEST_F(Commands, AnOutThatCannotBeWrittenIsTroubleAndLeavesNothing) {
    for (std::string out : {PathOf("missing/config.sav"), folder.string()}) {
        EXPECT_EQ(Write(text, out), EXIT_TROUBLE) << out;
        EXPECT_EQ(errors.find(out + ": cannot write: "), 0u) << errors;
    }
    EXPECT_TRUE(Names().empty());
}

TEST_F(Commands, CheckSaysLoadsWithItsWarningsOrRejectedWithTheReason) {
    std::ostringstream out, err;
    EXPECT_EQ(CheckCommand("config.sav", Contents(image), out, err), EXIT_LOADS);
    EXPECT_EQ(out.str(), "config.sav: warning: setting 6 Up: keyboard code 84 has no key name; "
                         "the dialog shows an empty box\n"
                         "config.sav: warning: player 3: byte 200 is no setting 1..9; the combo "
                         "box shows none\n"
                         "config.sav: loads, 2 warnings\n");
    std::ostringstream rejectedOut;
    EXPECT_EQ(
        CheckCommand("bad.sav", Contents(Bytes(image.begin(), image.end() - 1)), rejectedOut, err),
        EXIT_REJECTED);
    EXPECT_EQ(rejectedOut.str().find("bad.sav: rejected: " +
                                     Shown(JAPANESE_TEXTS[COMPONENT_TEXT_CONFIG_FORMAT])),
              0u)
        << rejectedOut.str();
    EXPECT_EQ(err.str(), "");
}

// The defaults with player 4 on setting 1 and A in three slots of setting 7: warned, in the
// order found, and the file still loads.
class Conflicts : public Commands {
protected:
    void SetUp() override {
        Commands::SetUp();
        conflicted = DefaultTable();
        for (int k : {0, 3, 7})
            conflicted.setting[6].slot[k] = KeyAssign{KEYASSIGN_KEYBOARD, 30};
        conflictImage = ImageOf(conflicted, PlayerSettingMap{{0, 1, 2, 0, 4}});
    }

    KeyAssignTable conflicted;
    Bytes conflictImage;
};

TEST_F(Conflicts, CheckWarnsOfEachConflictAndTheFileStillLoads) {
    std::ostringstream out, err;
    EXPECT_EQ(CheckCommand("config.sav", Contents(conflictImage), out, err), EXIT_LOADS);
    EXPECT_EQ(out.str(), "config.sav: warning: conflict: setting 7: A is Up, Right and Button4\n"
                         "config.sav: warning: conflict: K is Button4 of player 1 (setting 1) and "
                         "Button2 of player 2 (setting 2)\n"
                         "config.sav: warning: conflict: K is Button2 of player 2 (setting 2) and "
                         "Button4 of player 4 (setting 1)\n"
                         "config.sav: warning: conflict: players 1 and 4 share setting 1\n"
                         "config.sav: loads, 4 warnings\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(Conflicts, JsonCarriesEachConflict) {
    std::ostringstream out, err;
    ASSERT_EQ(PrintCommand("config.sav", Contents(conflictImage), true, out, err), EXIT_LOADS);
    const char* pieces[] = {
        "\"conflicts\": [\n",
        "{\"kind\": \"slots\", \"device\": -1, \"code\": 30, \"label\": \"A\", \"setting\": 7, "
        "\"slots\": [\"Up\", \"Right\", \"Button4\"]},\n",
        "{\"kind\": \"players\", \"device\": -1, \"code\": 37, \"label\": \"K\", \"uses\": "
        "[{\"player\": 1, \"setting\": 1, \"slots\": [\"Button4\"]}, {\"player\": 2, \"setting\": "
        "2, "
        "\"slots\": [\"Button2\"]}]},\n",
        "{\"kind\": \"shared setting\", \"setting\": 1, \"players\": [1, 4]}\n  ]\n}\n",
    };
    for (const char* piece : pieces)
        EXPECT_NE(out.str().find(piece), std::string::npos) << piece << "\nin\n" << out.str();
}

TEST_F(Commands, PrintOfARejectedFileSaysWhyAndPrintsNothing) {
    std::ostringstream out, err;
    EXPECT_EQ(PrintCommand("bad.sav", Contents(Bytes(10, 'x')), false, out, err), EXIT_REJECTED);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(
        err.str().find("bad.sav: rejected: " + Shown(JAPANESE_TEXTS[COMPONENT_TEXT_CONFIG_FORMAT])),
        0u)
        << err.str();
}

TEST_F(Commands, AFileThatCannotBeOpenedIsTrouble) {
    FileContents missing = ReadWholeFile(PathOf("none.sav"));
    EXPECT_FALSE(missing.bOpened);
    std::ostringstream out, err;
    EXPECT_EQ(CheckCommand("none.sav", missing, out, err), EXIT_TROUBLE);
    EXPECT_EQ(PrintCommand("none.sav", missing, true, out, err), EXIT_TROUBLE);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "none.sav: cannot open the file\nnone.sav: cannot open the file\n");
    EXPECT_FALSE(ReadWholeFile(folder.string()).bOpened);
}

TEST_F(Commands, ReadWholeFileReadsEveryByte) {
    Bytes bytes(200000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(i * 7);
    WriteBytes(PathOf("big"), bytes);
    FileContents file = ReadWholeFile(PathOf("big"));
    EXPECT_TRUE(file.bOpened);
    EXPECT_FALSE(file.bReadFailed);
    EXPECT_EQ(file.bytes, bytes);
}

TEST_F(Commands, JsonCarriesValuesAndLabelsInAscii) {
    std::ostringstream out, err;
    ASSERT_EQ(PrintCommand("config.sav", Contents(image), true, out, err), EXIT_LOADS);
    std::string json = out.str();
    for (char c : json)
        ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);
    const char* pieces[] = {
        "{\"setting\": 1, \"slots\": [",
        "{\"slot\": \"Up\", \"device\": -1, \"code\": 200, \"label\": \"\\u2191\"}",
        "{\"slot\": \"Down\", \"device\": -1, \"code\": 146, \"label\": \":\"}",
        "{\"slot\": \"Up\", \"device\": -1, \"code\": 84, \"label\": \"\"}",
        "{\"slot\": \"Left\", \"device\": 7, \"code\": 20, \"label\": \"PAD8:Btn[21]\"}",
        "{\"player\": 1, \"byte\": 8, \"setting\": 9}",
        "{\"player\": 3, \"byte\": 200, \"setting\": null}",
    };
    for (const char* piece : pieces)
        EXPECT_NE(json.find(piece), std::string::npos) << piece;
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.substr(json.size() - 2), "}\n");
}

TEST_F(Commands, JsonEscapesTheBackslashKey) {
    KeyAssignTable yen = DefaultTable();
    yen.setting[0].slot[0] = KeyAssign{-1, 125};
    std::ostringstream out, err;
    ASSERT_EQ(PrintCommand("config.sav", Contents(ImageOf(yen, DEFAULT_MAP)), true, out, err),
              EXIT_LOADS);
    EXPECT_NE(out.str().find("\"code\": 125, \"label\": \"\\\\\"}"), std::string::npos);
}

TEST(KeysCommand, ListsEveryNamedKeyAsWriteReadsItBack) {
    std::ostringstream out;
    ASSERT_EQ(KeysCommand(out), EXIT_LOADS);
    std::istringstream lines(out.str());
    std::string line;
    int keys = 0;
    while (std::getline(lines, line)) {
        int code = -1;
        int end = 0;
        if (std::sscanf(line.c_str(), "%d  %n", &code, &end) != 1)
            continue;
        ++keys;
        KeyAssign read{};
        std::string error;
        ASSERT_TRUE(ParseSlotText(line.substr(end), &read, &error)) << line << ": " << error;
        EXPECT_EQ(read, (KeyAssign{KEYASSIGN_KEYBOARD, int16_t(code)})) << line;
    }
    EXPECT_EQ(keys, 144) << "every scan code with a name";
    EXPECT_NE(out.str().find("   42  L-Shift\n"), std::string::npos);
    EXPECT_NE(out.str().find("  146  :  (-1 146)\n"), std::string::npos) << "a shared name";
    KeyAssign read{};
    std::string error;
    EXPECT_FALSE(ParseSlotText("l-shift", &read, &error)) << "names are case-sensitive";
}

} // namespace
