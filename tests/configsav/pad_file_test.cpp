// config.pad beside the file: print shows its pads (in '#' lines write skips, and in --json),
// check warns of one the game would ignore and of bound pads it names no pad for.
#include <cstdio>
#include <sstream>

#include "keyconfig/player_input.h"
#include "tests/configsav/configsav_fixture.h"
#include "tools/configsav/commands.h"
#include "tools/configsav/config_text.h"
#include "tools/configsav/pad_file.h"
#include "tools/configsav/slot_text.h"

namespace {

// config.pad as written with the defaults, with pad 2.
std::string DefaultsFingerprint() {
    // Eight hex digits and the final zero fit; %08X keeps leading zeros, so the text always has
    // the full width.
    char text[16];
    std::snprintf(text, sizeof text, "%08X",
                  unsigned(ConfigFingerprint(DefaultTable(), DEFAULT_MAP)));
    return text;
}
// ONE_PAD is built from HEADER and must stay below it: objects at this level are initialized in
// the order they stand in the file.
const std::string HEADER = "KEYCONFIG_PADS 1\nconfig.sav " + DefaultsFingerprint() + "\n";
// Several tests cut this text at the first "\n  instance" and put their own pad line before the
// rest, so the order of the lines matters to them.
const std::string ONE_PAD = HEADER + "pad 2\n"
                                     "  instance {A1000000-7E57-4D1B-A0B1-000000000001}\n"
                                     "  product {0000000A-7E57-4D1B-A0B1-000000000000}\n"
                                     "  product name Pad Pro\n"
                                     "  instance name Pad Pro (2)\n";

FileContents PadFile(const std::string& text) {
    return Contents(Bytes(text.begin(), text.end()));
}

// Both helpers run a command on the image of the defaults, so the results of a test differ only
// through the config.pad it passes in.
class PadFileCommands : public OutputFolder {
protected:
    std::string Print(const FileContents& padFile, bool bJson = false) {
        std::ostringstream out, err;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a string.
        EXPECT_EQ(PrintCommand("config.sav", Contents(ImageOf(DefaultTable(), DEFAULT_MAP)), bJson,
                               out, err, padFile),
                  EXIT_LOADS);
        return out.str();
    }

    // check's lines about pads, and its last line.
    std::vector<std::string> CheckLines(const FileContents& padFile) {
        std::ostringstream out, err;
        EXPECT_EQ(CheckCommand("config.sav", Contents(ImageOf(DefaultTable(), DEFAULT_MAP)), out,
                               err, padFile),
                  EXIT_LOADS);
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        // Warnings on other matters are dropped here but still counted in the last line, so that
        // count can be higher than the number of warnings returned.
        for (std::string line; std::getline(in, line);)
            if (line.find("pad") != std::string::npos || line.find("loads") != std::string::npos)
                lines.push_back(line);
        return lines;
    }
};

TEST_F(PadFileCommands, PrintShowsThePadsInLinesThatWriteSkips) {
    std::string text = Print(PadFile(ONE_PAD));
    std::string plain = Print(FileContents{});
    // rfind from position 0 can match only at the start, so this asks whether text begins with
    // plain.
    ASSERT_EQ(text.rfind(plain, 0), 0u) << "the configuration comes first, as without the file";
    EXPECT_EQ(text.substr(plain.size()),
              "\n# config.pad: the pads that PAD1, PAD2, ... stand for\n"
              "#   PAD2  Pad Pro / Pad Pro (2)\n"
              "#     instance {A1000000-7E57-4D1B-A0B1-000000000001}  product "
              "{0000000A-7E57-4D1B-A0B1-000000000000}\n");

    // The whole text goes to write, pad lines included, and must give the image of the defaults
    // again.
    std::string out = PathOf("again.sav");
    std::ostringstream err;
    ASSERT_EQ(WriteCommand("keys.txt", text, out, err), EXIT_LOADS) << err.str();
    EXPECT_EQ(ReadBytes(out), ImageOf(DefaultTable(), DEFAULT_MAP));
    EXPECT_EQ(Names(), std::vector<std::string>{"again.sav"}) << "write makes no config.pad";

    // Three files without usable pads: one that fits but names none, one with another fingerprint,
    // and one whose first line is wrong. Each gets its own words after the same plain text.
    EXPECT_EQ(Print(PadFile(HEADER)).substr(plain.size()), "\n# config.pad: no pads\n");
    EXPECT_EQ(Print(PadFile("KEYCONFIG_PADS 1\nconfig.sav 00000000\n")).substr(plain.size()),
              "\n# config.pad: was written with another config.sav; the game ignores it\n"
              "# no pads\n");
    EXPECT_EQ(Print(PadFile("pad 1\n")).substr(plain.size()),
              "\n# config.pad: cannot be parsed (line 1: the first line is not KEYCONFIG_PADS 1); "
              "the game ignores it\n");
}

TEST_F(PadFileCommands, JsonCarriesThePadsOrTheReasonThereAreNone) {
    std::string json = Print(PadFile(ONE_PAD), true);
    std::size_t pads = json.find("  ],\n  \"pads\": [\n");
    ASSERT_NE(pads, std::string::npos) << json;
    // Adding 5 skips "  ],\n", the end of the array before. The comparison runs to the end of the
    // output, so pads must also be the last member. Pad 2 is device 1, as devices count from 0.
    EXPECT_EQ(json.substr(pads + 5),
              "  \"pads\": [\n"
              "    {\"pad\": 2, \"device\": 1, \"instance\": "
              "\"{A1000000-7E57-4D1B-A0B1-000000000001}\", \"product\": "
              "\"{0000000A-7E57-4D1B-A0B1-000000000000}\", \"productName\": \"Pad Pro\", "
              "\"instanceName\": \"Pad Pro (2)\"}\n"
              "  ]\n}\n");
    EXPECT_NE(Print(PadFile(HEADER), true).find("  ],\n  \"pads\": []\n}\n"), std::string::npos);
    std::string bad = Print(PadFile(HEADER + "pad 1\n  instance {A1}\n"), true);
    EXPECT_NE(bad.find("  \"pads\": null, \"padsProblem\": \"cannot be parsed (line 4: a GUID "
                       "that is not {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}); the game ignores "
                       "it\"\n}\n"),
              std::string::npos)
        << bad;
    std::string stale = Print(PadFile("KEYCONFIG_PADS 1\nconfig.sav 00000000\n"), true);
    EXPECT_NE(stale.find("  \"padsProblem\": \"was written with another config.sav; the game "
                         "ignores it\",\n  \"pads\": []\n}\n"),
              std::string::npos)
        << stale;
    // With no config.pad the member is left out altogether, which tells this case from an empty
    // list.
    EXPECT_EQ(Print(FileContents{}, true).find("pads"), std::string::npos);
}

TEST_F(PadFileCommands, CheckWarnsOfAFileTheGameIgnoresAndOfBoundPadsWithoutOne) {
    // The defaults bind PAD1 to PAD3 (and bind K twice: one warning); the file names PAD2 only.
    EXPECT_EQ(CheckLines(PadFile(ONE_PAD)),
              (std::vector<std::string>{
                  "config.sav: warning: PAD1 is bound, but config.pad names no pad for it; the "
                  "game keeps it by its index",
                  "config.sav: warning: PAD3 is bound, but config.pad names no pad for it; the "
                  "game keeps it by its index",
                  "config.sav: loads, 3 warnings"}));
    std::string seventeen = HEADER;
    for (int i = 1; i <= 17; ++i)
        seventeen += "pad " + std::to_string(i) + ONE_PAD.substr(ONE_PAD.find("\n  instance"));
    // A file that is ignored gives one warning for itself and none for the bound pads; the other
    // warning counted is K's.
    EXPECT_EQ(CheckLines(PadFile(seventeen)),
              (std::vector<std::string>{"config.sav: warning: config.pad cannot be parsed (line "
                                        "83: more than 16 pads); the game ignores it",
                                        "config.sav: loads, 2 warnings"}));
    EXPECT_EQ(CheckLines(PadFile("KEYCONFIG_PADS 1\nconfig.sav 00000000\n")),
              (std::vector<std::string>{"config.sav: warning: config.pad was written with "
                                        "another config.sav; the game ignores it",
                                        "config.sav: loads, 2 warnings"}));
    // No config.pad at all is no cause for a warning: only K's remains.
    EXPECT_EQ(CheckLines(FileContents{}), std::vector<std::string>{"config.sav: loads, 1 warning"});
}

// What a game writes when no pad was present: the defaults' PAD1 to PAD3 are no player's doing.
TEST_F(PadFileCommands, CheckNotesBoundPadsOfAFileThatNamesNone) {
    std::string note = "is bound, and config.pad names no pad (none was present when it was "
                       "written); the game keeps it by its index";
    // Notes do not count as warnings, so the last line still says 1 in spite of the three notes.
    EXPECT_EQ(CheckLines(PadFile(HEADER)),
              (std::vector<std::string>{
                  "config.sav: note: PAD1 " + note, "config.sav: note: PAD2 " + note,
                  "config.sav: note: PAD3 " + note, "config.sav: loads, 1 warning"}));
}

// Setting 1's Button1 and Button2 both on pad 1's button 10 (a conflict check names), Button3
// on pad 2's: the names of an XInput pad's buttons only for the pads a file of this very table
// marks, Btn[n] for the others, and write takes either back.
TEST_F(PadFileCommands, ThePadsConfigPadMarksAsXInputPrintByTheirButtonNames) {
    KeyAssignTable table = DefaultTable();
    // Device and button are stored from 0: {0, 10} prints as PAD1:Btn[11], or as PAD1:LT when the
    // pad is marked.
    table.setting[0].slot[KEYSLOT_BUTTON1] = {0, 10};
    table.setting[0].slot[KEYSLOT_BUTTON2] = {0, 10};
    table.setting[0].slot[KEYSLOT_BUTTON3] = {1, 10};
    // The table was changed above, so its fingerprint has to be worked out here; the one in HEADER
    // belongs to the defaults.
    char fingerprint[16];
    std::snprintf(fingerprint, sizeof fingerprint, "%08X",
                  unsigned(ConfigFingerprint(table, DEFAULT_MAP)));
    // Builds a file with two pads. line1 and line2 are the pad lines, with or without the xinput
    // token, and what follows each is the tail of ONE_PAD, which starts with its own newline.
    auto padFile = [](const std::string& print, const std::string& line1,
                      const std::string& line2) {
        return "KEYCONFIG_PADS 1\nconfig.sav " + print + "\n" + line1 +
               ONE_PAD.substr(ONE_PAD.find("\n  instance")) + line2 +
               ONE_PAD.substr(ONE_PAD.find("\n  instance"));
    };
    struct Case {
        const char* story;
        std::string padText; // empty: no config.pad
        const char* pad1;
        const char* pad2;
    };
    // The mark counts for each pad by itself, as the second and third cases show. In the last one
    // both pads are marked, but the fingerprint does not fit, so neither gets the button names.
    const Case cases[] = {
        {"no config.pad", "", "PAD1:Btn[11]", "PAD2:Btn[11]"},
        {"pad 1 read through XInput", padFile(fingerprint, "pad 1 xinput", "pad 2"), "PAD1:LT",
         "PAD2:Btn[11]"},
        {"pad 2 read through XInput", padFile(fingerprint, "pad 1", "pad 2 xinput"), "PAD1:Btn[11]",
         "PAD2:LT"},
        {"no token", padFile(fingerprint, "pad 1", "pad 2"), "PAD1:Btn[11]", "PAD2:Btn[11]"},
        {"written with another table", padFile("00000000", "pad 1 xinput", "pad 2 xinput"),
         "PAD1:Btn[11]", "PAD2:Btn[11]"},
    };
    Bytes image = ImageOf(table, DEFAULT_MAP);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        FileContents pads = c.padText.empty() ? FileContents{} : PadFile(c.padText);
        std::ostringstream text, checked, err;
        ASSERT_EQ(PrintCommand("config.sav", Contents(image), false, text, err, pads), EXIT_LOADS);
        // The three lines must stand together in this order; the first two share a label since
        // both slots hold the same button.
        std::string expected = std::string("  Button1  ") + c.pad1 + "\n  Button2  " + c.pad1 +
                               "\n  Button3  " + c.pad2 + "\n";
        EXPECT_NE(text.str().find(expected), std::string::npos) << text.str();
        std::ostringstream json;
        ASSERT_EQ(PrintCommand("config.sav", Contents(image), true, json, err, pads), EXIT_LOADS);
        EXPECT_NE(json.str().find(std::string("\"code\": 10, \"label\": \"") + c.pad2 + "\"}"),
                  std::string::npos)
            << json.str();
        // check must name the button in its conflict just as print does for the same config.pad.
        ASSERT_EQ(CheckCommand("config.sav", Contents(image), checked, err, pads), EXIT_LOADS);
        EXPECT_NE(checked.str().find(std::string("warning: conflict: setting 1: ") + c.pad1 +
                                     " is Button1 and Button2\n"),
                  std::string::npos)
            << checked.str();
        std::string out = PathOf("again.sav");
        // write is given no pads, so it has to read PAD1:LT and PAD1:Btn[11] as the same button
        // from the text alone.
        ASSERT_EQ(WriteCommand("keys.txt", text.str(), out, err), EXIT_LOADS) << err.str();
        EXPECT_EQ(ReadBytes(out), image);
        // The names of the file before stay with it alone.
        EXPECT_EQ(Utf8Label(KeyAssign{0, 10}), "PAD1:Btn[11]");
    }
}

TEST(PadFileBeside, IsConfigPadInTheFileFolder) {
    EXPECT_EQ(PadFileBeside("config.sav"), "config.pad");
    // The expected path is joined by std::filesystem, so the separator is the one of the platform
    // the test runs on.
    EXPECT_EQ(PadFileBeside("saves/keys.sav"),
              (std::filesystem::path("saves") / "config.pad").string());
}

} // namespace
