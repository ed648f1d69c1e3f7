// The text form of a whole configuration: what print writes for the defaults, what write
// accepts beside it, and each malformed text with the line that is wrong.
#include "tests/configsav/configsav_fixture.h"
#include "tools/configsav/config_text.h"

namespace {

// The defaults as print writes them (a source literal, Shift-JIS at run time).
const char DEFAULT_TEXT[] = R"(setting 1
  Up       ↑
  Down     ↓
  Left     ←
  Right    →
  Button1  A
  Button2  S
  Button3  D
  Button4  K
setting 2
  Up       Num 8
  Down     Num 2
  Left     Num 4
  Right    Num 6
  Button1  J
  Button2  K
  Button3  L
  Button4  ;
setting 3
  Up       PAD1:↑
  Down     PAD1:↓
  Left     PAD1:←
  Right    PAD1:→
  Button1  PAD1:Btn[1]
  Button2  PAD1:Btn[2]
  Button3  PAD1:Btn[3]
  Button4  PAD1:Btn[4]
setting 4
  Up       PAD2:↑
  Down     PAD2:↓
  Left     PAD2:←
  Right    PAD2:→
  Button1  PAD2:Btn[1]
  Button2  PAD2:Btn[2]
  Button3  PAD2:Btn[3]
  Button4  PAD2:Btn[4]
setting 5
  Up       PAD3:↑
  Down     PAD3:↓
  Left     PAD3:←
  Right    PAD3:→
  Button1  PAD3:Btn[1]
  Button2  PAD3:Btn[2]
  Button3  PAD3:Btn[3]
  Button4  PAD3:Btn[4]
)";

const char UNDEF_SETTING[] = R"(  Up       UNDEF
  Down     UNDEF
  Left     UNDEF
  Right    UNDEF
  Button1  UNDEF
  Button2  UNDEF
  Button3  UNDEF
  Button4  UNDEF
)";

std::string DefaultText() {
    std::string text = Shown(DEFAULT_TEXT);
    for (int s = 6; s <= 9; ++s)
        text += "setting " + std::to_string(s) + "\n" + UNDEF_SETTING;
    for (int p = 1; p <= 5; ++p)
        text += "player " + std::to_string(p) + "  setting " + std::to_string(p) + "\n";
    return text;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

std::string Joined(const std::vector<std::string>& lines, const char* pszEnd = "\n") {
    std::string text;
    for (const std::string& line : lines)
        text += line + pszEnd;
    return text;
}

bool Parses(const std::string& text, KeyAssignTable* pTable, PlayerSettingMap* pMap) {
    TextError error{};
    bool bParsed = ParseConfigText(text, pTable, pMap, &error);
    EXPECT_TRUE(bParsed) << "line " << error.line << ": " << error.message;
    return bParsed;
}

TEST(ConfigText, TheDefaultsPrintAsTheDialogShowsThem) {
    EXPECT_EQ(FormatConfigText(DefaultTable(), DEFAULT_MAP), DefaultText());
}

TEST(ConfigText, BytesThatAreNoSettingPrintAsTheStoredByte) {
    PlayerSettingMap map = {{8, 9, -1, 0, 127}};
    std::vector<std::string> lines = Lines(FormatConfigText(DefaultTable(), map));
    std::vector<std::string> players(lines.end() - 5, lines.end());
    EXPECT_EQ(players,
              (std::vector<std::string>{"player 1  setting 9", "player 2  (9)", "player 3  (255)",
                                        "player 4  setting 1", "player 5  (127)"}));
    KeyAssignTable table;
    PlayerSettingMap read;
    ASSERT_TRUE(Parses(Joined(lines), &table, &read));
    EXPECT_TRUE(SameConfig(table, read, DefaultTable(), map));
}

TEST(ConfigText, CarriageReturnsCommentsBlankLinesAndAnyOrderReadTheSame) {
    std::vector<std::string> lines = Lines(DefaultText());
    std::vector<std::string> shuffled;
    shuffled.push_back("# made by hand");
    // Settings last to first, players before them, slots of each setting in reverse.
    for (int p = 4; p >= 0; --p)
        shuffled.push_back(lines[81 + p]);
    for (int s = 8; s >= 0; --s) {
        shuffled.push_back("");
        shuffled.push_back(lines[9 * s]);
        for (int k = 8; k >= 1; --k)
            shuffled.push_back("\t" + lines[9 * s + k] + "  ");
    }
    KeyAssignTable table;
    PlayerSettingMap map;
    ASSERT_TRUE(Parses(Joined(shuffled, "\r\n"), &table, &map));
    EXPECT_TRUE(SameConfig(table, map, DefaultTable(), DEFAULT_MAP));
}

TEST(ConfigText, AHandWrittenConfigurationNeedsNoPairs) {
    std::string text = DefaultText();
    std::vector<std::string> lines = Lines(text);
    lines[1] = "  Up Z";
    lines[19] = "  Up PAD2:Btn[7]";
    lines[81] = "player 1 setting 7";
    KeyAssignTable table;
    PlayerSettingMap map;
    ASSERT_TRUE(Parses(Joined(lines), &table, &map));
    KeyAssignTable expected = DefaultTable();
    expected.setting[0].slot[0] = KeyAssign{-1, 44};
    expected.setting[2].slot[0] = KeyAssign{1, 6};
    PlayerSettingMap expectedMap = {{6, 1, 2, 3, 4}};
    EXPECT_TRUE(SameConfig(table, map, expected, expectedMap));
}

// One change to the 86 lines of the defaults' text.
struct BrokenCase {
    const char* pszName;
    int line;             // the line to change (1-based)
    const char* pszLine;  // its new text; null removes `removed` lines from there
    const char* pszAdded; // a line put before it, or null
    int errorLine;
    const char* pszMessage;
    int removed = 1;
};

const BrokenCase BROKEN_CASES[] = {
    {"unknown key", 2, "  Up       Foo", nullptr, 2, "unknown key name \"Foo\""},
    {"unknown slot", 3, "  Dwn      S", nullptr, 3, "\"Dwn\" is not a slot"},
    {"no slot name", 3, "  ", "A", 3, "\"A\" is not a slot"},
    {"setting out of range", 10, "setting 10", nullptr, 10, "takes a number 1..9, not \"10\""},
    {"setting without number", 10, "setting", nullptr, 10, "takes a number 1..9"},
    {"setting twice", 19, "setting 1", nullptr, 19, "setting 1 again (first on line 1)"},
    {"slot before any setting", 1, "setting 1", "  Up A", 1, "Up comes before any"},
    {"slot twice", 3, "  Up       A", nullptr, 3, "setting 1 has Up twice"},
    {"slot missing", 3, nullptr, nullptr, 1, "setting 1 has no Down"},
    {"setting missing", 73, nullptr, nullptr, 78, "no \"setting 9\"", 9},
    {"player missing", 86, nullptr, nullptr, 86, "no \"player 5\""},
    {"player out of range", 82, "player 6  setting 1", nullptr, 82, "takes a number 1..5"},
    {"player twice", 83, "player 1  setting 2", nullptr, 83, "player 1 again"},
    {"player setting 0", 82, "player 1  setting 0", nullptr, 82,
     "takes \"setting 1\"..\"setting 9\" or \"(byte)\", not \"setting 0\""},
    {"player byte too big", 82, "player 1  (256)", nullptr, 82, "not \"(256)\""},
    {"player without value", 82, "player 1", nullptr, 82, "not \"\""},
    {"label beside another pair", 6, "  Button1  S  (-1 30)", nullptr, 6,
     "the label \"S\" is not the one of (-1 30), \"A\""},
};

void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.pszName;
}

class BrokenText : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenText, NamesTheLineAndLeavesTheOutputsAlone) {
    const BrokenCase& c = GetParam();
    std::vector<std::string> lines = Lines(DefaultText());
    ASSERT_EQ(lines.size(), 86u);
    if (c.pszLine == nullptr) {
        lines.erase(lines.begin() + c.line - 1, lines.begin() + c.line - 1 + c.removed);
    } else {
        lines[c.line - 1] = c.pszLine;
        if (c.pszAdded != nullptr)
            lines.insert(lines.begin() + c.line - 1, c.pszAdded);
    }
    KeyAssignTable table;
    PlayerSettingMap map;
    std::memset(&table, 0x5A, sizeof table);
    std::memset(&map, 0x5A, sizeof map);
    TextError error{};
    ASSERT_FALSE(ParseConfigText(Joined(lines), &table, &map, &error));
    EXPECT_EQ(error.line, c.errorLine) << error.message;
    EXPECT_NE(error.message.find(c.pszMessage), std::string::npos) << error.message;
    for (std::size_t i = 0; i < sizeof table; ++i)
        ASSERT_EQ(reinterpret_cast<const uint8_t*>(&table)[i], 0x5A);
    EXPECT_EQ(map.player[0], 0x5A);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenText, ::testing::ValuesIn(BROKEN_CASES),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) {
                             std::string name = info.param.pszName;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
