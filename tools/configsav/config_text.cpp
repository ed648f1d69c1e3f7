// Writing and reading the text form, line by line.
#include "tools/configsav/config_text.h"

#include "tools/configsav/slot_text.h"
#include "tools/configsav/text_fields.h"

const char* const SLOT_NAMES[SLOT_COUNT] = {"Up",      "Down",    "Left",    "Right",
                                            "Button1", "Button2", "Button3", "Button4"};

namespace {

const int SLOT_COLUMN = 9; // width of the slot name column

std::string PlayerValueText(uint8_t stored) {
    if (stored < SETTING_COUNT)
        return "setting " + std::to_string(stored + 1);
    return "(" + std::to_string(stored) + ")";
}

// The first word of a line and the rest, trimmed.
void SplitWord(const std::string& line, std::string* pWord, std::string* pRest) {
    std::size_t blank = line.find_first_of(" \t");
    *pWord = line.substr(0, blank);
    *pRest = blank == std::string::npos ? std::string() : TrimBlanks(line.substr(blank));
}

// A number from first to last, both included.
bool ParseIndex(const std::string& text, long first, long last, long* pValue) {
    return ParseNumber(text, pValue) && *pValue >= first && *pValue <= last;
}

int SlotIndex(const std::string& name) {
    for (int k = 0; k < SLOT_COUNT; ++k)
        if (name == SLOT_NAMES[k])
            return k;
    return -1;
}

class TextReader {
public:
    bool ReadLine(const std::string& line, TextError* pError);
    bool Finish(int endLine, TextError* pError) const;

    KeyAssignTable table{};
    PlayerSettingMap map{};

private:
    bool Fail(const std::string& message, TextError* pError) const {
        *pError = TextError{lineNumber, message};
        return false;
    }
    bool ReadSetting(const std::string& rest, TextError* pError);
    bool ReadPlayer(const std::string& rest, TextError* pError);
    bool ReadSlot(int slot, const std::string& rest, TextError* pError);

    int lineNumber = 0;
    int currentSetting = -1;
    int settingLine[SETTING_COUNT] = {}; // line of each setting's header, 0 until seen
    bool bSlotSeen[SETTING_COUNT][SLOT_COUNT] = {};
    bool bPlayerSeen[PLAYER_COUNT] = {};
};

bool TextReader::ReadLine(const std::string& rawLine, TextError* pError) {
    ++lineNumber;
    std::string line = rawLine;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    line = TrimBlanks(line);
    if (line.empty() || line[0] == '#')
        return true;
    std::string word;
    std::string rest;
    SplitWord(line, &word, &rest);
    if (word == "setting")
        return ReadSetting(rest, pError);
    if (word == "player")
        return ReadPlayer(rest, pError);
    int slot = SlotIndex(word);
    if (slot < 0)
        return Fail(Quoted(word) + " is not a slot (Up, Down, Left, Right, Button1..Button4), " +
                        "\"setting\" or \"player\"",
                    pError);
    return ReadSlot(slot, rest, pError);
}

bool TextReader::ReadSetting(const std::string& rest, TextError* pError) {
    long number = 0;
    if (!ParseIndex(rest, 1, SETTING_COUNT, &number))
        return Fail("\"setting\" takes a number 1..9, not " + Quoted(rest), pError);
    int setting = int(number - 1);
    if (settingLine[setting] != 0)
        return Fail("setting " + rest + " again (first on line " +
                        std::to_string(settingLine[setting]) + ")",
                    pError);
    settingLine[setting] = lineNumber;
    currentSetting = setting;
    return true;
}

bool TextReader::ReadPlayer(const std::string& rest, TextError* pError) {
    std::string number;
    std::string value;
    SplitWord(rest, &number, &value);
    long player = 0;
    if (!ParseIndex(number, 1, PLAYER_COUNT, &player))
        return Fail("\"player\" takes a number 1..5, not " + Quoted(number), pError);
    if (bPlayerSeen[player - 1])
        return Fail("player " + number + " again", pError);
    std::string word;
    std::string settingText;
    SplitWord(value, &word, &settingText);
    long stored = 0;
    if (word == "setting" && ParseIndex(settingText, 1, SETTING_COUNT, &stored)) {
        --stored;
    } else if (!(value.size() > 2 && value.front() == '(' && value.back() == ')' &&
                 ParseIndex(TrimBlanks(value.substr(1, value.size() - 2)), 0, 255, &stored))) {
        return Fail("player " + number + " takes \"setting 1\"..\"setting 9\" or \"(byte)\", not " +
                        Quoted(value),
                    pError);
    }
    bPlayerSeen[player - 1] = true;
    map.player[player - 1] = int8_t(uint8_t(stored));
    return true;
}

bool TextReader::ReadSlot(int slot, const std::string& rest, TextError* pError) {
    if (currentSetting < 0)
        return Fail(std::string(SLOT_NAMES[slot]) + " comes before any \"setting\" line", pError);
    if (bSlotSeen[currentSetting][slot])
        return Fail("setting " + std::to_string(currentSetting + 1) + " has " + SLOT_NAMES[slot] +
                        " twice",
                    pError);
    std::string reason;
    if (!ParseSlotText(rest, &table.setting[currentSetting].slot[slot], &reason))
        return Fail(reason, pError);
    bSlotSeen[currentSetting][slot] = true;
    return true;
}

bool TextReader::Finish(int endLine, TextError* pError) const {
    for (int s = 0; s < SETTING_COUNT; ++s) {
        if (settingLine[s] == 0) {
            *pError = TextError{endLine, "no \"setting " + std::to_string(s + 1) + "\""};
            return false;
        }
        for (int k = 0; k < SLOT_COUNT; ++k)
            if (!bSlotSeen[s][k]) {
                *pError = TextError{settingLine[s], "setting " + std::to_string(s + 1) +
                                                        " has no " + SLOT_NAMES[k]};
                return false;
            }
    }
    for (int p = 0; p < PLAYER_COUNT; ++p)
        if (!bPlayerSeen[p]) {
            *pError = TextError{endLine, "no \"player " + std::to_string(p + 1) + "\""};
            return false;
        }
    return true;
}

} // namespace

std::string FormatConfigText(const KeyAssignTable& table, const PlayerSettingMap& map) {
    std::string text;
    for (int s = 0; s < SETTING_COUNT; ++s) {
        text += "setting " + std::to_string(s + 1) + "\n";
        for (int k = 0; k < SLOT_COUNT; ++k) {
            std::string name = SLOT_NAMES[k];
            name.resize(SLOT_COLUMN, ' ');
            text += "  " + name + FormatSlotText(table.setting[s].slot[k]) + "\n";
        }
    }
    for (int p = 0; p < PLAYER_COUNT; ++p)
        text += "player " + std::to_string(p + 1) + "  " + PlayerValueText(uint8_t(map.player[p])) +
                "\n";
    return text;
}

bool ParseConfigText(const std::string& text, KeyAssignTable* pTable, PlayerSettingMap* pMap,
                     TextError* pError) {
    TextReader reader;
    std::size_t start = 0;
    int lines = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (!reader.ReadLine(text.substr(start, end - start), pError))
            return false;
        ++lines;
        start = end + 1;
    }
    if (!reader.Finish(lines + 1, pError))
        return false;
    *pTable = reader.table;
    *pMap = reader.map;
    return true;
}
