// A seeded fuzz run: random and truncated files through print and check, random and mangled
// texts through write. Nothing may crash, check must agree with the loader's decoding, and
// whatever loads or parses must come back unchanged through the text form.
#include <sstream>

#include "tests/configsav/configsav_fixture.h"
#include "tools/configsav/commands.h"
#include "tools/configsav/config_text.h"

namespace {

// Bytes near the format: the magic, a zero somewhere, random bytes of random length.
Bytes RandomFile(std::mt19937& random) {
    Bytes bytes;
    // Three files in four begin with the magic; the fourth is nothing but the random tail below.
    if (random() % 4 != 0) {
        const char* magic = CONFIG_MAGIC;
        bytes.assign(magic, magic + CONFIG_MAGIC_LENGTH);
        // A quarter of the files with the magic get 0 to 5 bytes more before the zero. They run
        // from 1 to 255, so the zero pushed next stays the first one after the magic.
        for (unsigned extra = random() % 4 == 0 ? random() % 6 : 0; extra > 0; --extra)
            bytes.push_back(uint8_t(1 + random() % 255));
        bytes.push_back(0);
    }
    // Half the tails have 293, 294 or 295 bytes, the others 0 to 319.
    std::size_t length = random() % 2 ? 293 + random() % 3 : random() % 320;
    // About one byte in three is forced to zero.
    for (std::size_t i = 0; i < length; ++i)
        bytes.push_back(uint8_t(random() % 3 ? random() : 0));
    // One file in eight has a byte changed, perhaps in the magic. The XOR value is never 0, so the
    // byte really differs, and the test for an empty file keeps the modulo from dividing by zero.
    if (!bytes.empty() && random() % 8 == 0)
        bytes[random() % bytes.size()] ^= uint8_t(1 + random() % 255);
    return bytes;
}

// What write makes from print's text, or the exit code of print when it fails.
void ExpectPrintCheckAndWriteAgree(const Bytes& bytes, const std::string& outPath) {
    KeyAssignTable decoded;
    PlayerSettingMap decodedMap;
    // The loader's decoding is the reference: it decides which exit codes are right and which
    // values the text must give back.
    bool bLoads = DecodeConfigImage(bytes.data(), bytes.size(), &decoded, &decodedMap);
    std::ostringstream out, err, checkOut;
    ASSERT_EQ(CheckCommand("f", Contents(bytes), checkOut, err),
              bLoads ? EXIT_LOADS : EXIT_REJECTED);
    std::ostringstream json;
    // The JSON has its own stream, so that out holds only the text form parsed below.
    ASSERT_EQ(PrintCommand("f", Contents(bytes), true, json, err), bLoads ? 0 : 1);
    ASSERT_EQ(PrintCommand("f", Contents(bytes), false, out, err), bLoads ? 0 : 1);
    if (!bLoads)
        return;
    KeyAssignTable table;
    PlayerSettingMap map;
    TextError error{};
    ASSERT_TRUE(ParseConfigText(out.str(), &table, &map, &error))
        << error.line << ": " << error.message << "\n"
        << out.str();
    ASSERT_TRUE(SameConfig(table, map, decoded, decodedMap));
    // An empty outPath leaves out the trip over the disk, which callers ask for in a few runs
    // only.
    if (!outPath.empty()) {
        std::ostringstream writeErr;
        ASSERT_EQ(WriteCommand("t", out.str(), outPath, writeErr), EXIT_LOADS) << writeErr.str();
        std::ifstream in(outPath, std::ios::binary);
        Bytes written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Compared with an image made from the decoded values, not with the input, whose bytes may
        // differ and still decode to the same configuration.
        ASSERT_EQ(written, ImageOf(decoded, decodedMap));
    }
}

class Fuzz : public OutputFolder {};

TEST_F(Fuzz, RandomFilesPrintAndCheckAsTheLoaderDecodes) {
    // A fixed seed gives the same sequence each time, so the run number in the trace is enough to
    // find a failing file again.
    std::mt19937 random(15);
    for (int run = 0; run < 3000; ++run) {
        SCOPED_TRACE(run);
        ExpectPrintCheckAndWriteAgree(RandomFile(random), run % 100 == 0 ? PathOf("out.sav") : "");
        // A failed ASSERT in the helper returns from the helper alone; without this test the loop
        // would go on.
        if (HasFatalFailure())
            return;
    }
}

TEST_F(Fuzz, TruncatedFilesAreRejectedAndWholeOnesRoundTrip) {
    std::mt19937 random(308);
    for (int run = 0; run < 4; ++run) {
        Bytes image = ImageOf(RandomTable(random), RandomMap(random));
        // From the empty file up to and including the whole one, the only length expected to load.
        for (std::size_t length = 0; length <= image.size(); ++length) {
            SCOPED_TRACE(length);
            Bytes cut(image.begin(), image.begin() + length);
            std::ostringstream out, err;
            ASSERT_EQ(CheckCommand("f", Contents(cut), out, err),
                      length == image.size() ? EXIT_LOADS : EXIT_REJECTED);
            ExpectPrintCheckAndWriteAgree(cut, length == image.size() ? PathOf("out.sav") : "");
        }
    }
}

// A printed text with a few bytes, words or lines changed.
std::string Mangled(std::string text, std::mt19937& random) {
    const char* pieces[] = {"setting", "player", "Up", "Button4", "(",     ")",    "-",
                            "PAD",     "Btn[",   "]",  ":",       "9",     "0",    "\n",
                            "\r",      "\t",     " ",  "#",       "UNDEF", "32768"};
    // One to four edits. An erase can empty the text, and then the loop must end, as the modulo
    // below needs a size above zero.
    for (unsigned edits = 1 + random() % 4; edits > 0 && !text.empty(); --edits) {
        std::size_t at = random() % text.size();
        switch (random() % 5) {
        case 0:
            text.erase(at, 1 + random() % 8);
            break;
        case 1:
            text.insert(at, 1, char(random()));
            break;
        case 2:
            text.insert(at, pieces[random() % (sizeof pieces / sizeof pieces[0])]);
            break;
        case 3:
            text[at] = char(random());
            break;
        default: {
            // A whole line again somewhere else.
            std::size_t start = text.rfind('\n', at);
            // For "ab\ncd\n" and at = 4, the newline before is at 2 and the one after at 5, so
            // start is 3 and the line is "cd\n". If at is itself a newline, start lies one past
            // end, the length comes to 0 and nothing is inserted.
            start = start == std::string::npos ? 0 : start + 1;
            std::size_t end = text.find('\n', at);
            // Without a newline after it, the last line is taken to the end of the text.
            std::string line = text.substr(start, end == std::string::npos ? end : end - start + 1);
            // The place is random, so the copy often splits another line.
            text.insert(random() % text.size(), line);
        }
        }
    }
    return text;
}

void ExpectParseIsSound(const std::string& text) {
    KeyAssignTable table;
    PlayerSettingMap map;
    TextError error{};
    int lines = 1;
    for (char c : text)
        lines += c == '\n';
    if (!ParseConfigText(text, &table, &map, &error)) {
        ASSERT_GE(error.line, 1);
        ASSERT_LE(error.line, lines + 1);
        ASSERT_FALSE(error.message.empty());
        return;
    }
    // What was read prints and reads back the same.
    KeyAssignTable again;
    PlayerSettingMap againMap;
    // Values are compared, not texts, since the input may be spaced or commented in ways print
    // does not repeat.
    ASSERT_TRUE(ParseConfigText(FormatConfigText(table, map), &again, &againMap, &error));
    ASSERT_TRUE(SameConfig(table, map, again, againMap));
}

TEST_F(Fuzz, RandomAndMangledTextsAreReadOrRejectedWithALine) {
    std::mt19937 random(2026);
    int accepted = 0;
    for (int run = 0; run < 3000; ++run) {
        SCOPED_TRACE(run);
        std::string text = FormatConfigText(RandomTable(random), RandomMap(random));
        std::string input;
        // Every fourth run reads noise of up to 399 characters, about three quarters of them from
        // 32 to 127; the others read a mangled print.
        if (run % 4 == 0) {
            input.resize(random() % 400);
            for (char& c : input)
                c = char(random() % 4 ? random() % 96 + 32 : random());
        } else {
            input = Mangled(text, random);
        }
        ExpectParseIsSound(input);
        if (HasFatalFailure())
            return;
        KeyAssignTable table;
        PlayerSettingMap map;
        TextError error;
        // Parsed again because the helper keeps its results to itself; table and map are also what
        // the written file is compared with below.
        accepted += ParseConfigText(input, &table, &map, &error);
        if (run % 150 == 0) {
            // write either makes a whole file or leaves the old one.
            std::string out = PathOf("config.sav");
            // Three bytes of x stand for the old file, so a rejected text that touched it would
            // show.
            WriteBytes(out, Bytes(3, 'x'));
            std::ostringstream err;
            int status = WriteCommand("t", input, out, err);
            Bytes written = ReadBytes(out);
            if (status == EXIT_LOADS)
                ASSERT_EQ(written, ImageOf(table, map));
            else
                ASSERT_EQ(written, Bytes(3, 'x'));
            // Whether write succeeds or fails, no other file may be left in the folder.
            ASSERT_EQ(Names(), std::vector<std::string>{"config.sav"});
        }
    }
    // Some mangled texts still read (a changed label or a line repeated into a comment).
    EXPECT_GT(accepted, 0);
}

} // namespace
