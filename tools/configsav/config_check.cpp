// The checks behind check: the loader's own inspection of the bytes, then the values.
#include "tools/configsav/config_check.h"

#include "tools/configsav/config_text.h"
#include "tools/configsav/conflict_text.h"
#include "tools/configsav/message_texts.h"
#include "tools/configsav/text_encoding.h"
#include "tools/configsav/slot_text.h"

namespace {

// What the dialog cannot show of one slot; empty when it shows the slot as stored.
std::vector<std::string> SlotProblems(KeyAssign assign) {
    std::vector<std::string> problems;
    std::string code = std::to_string(assign.code);
    if (assign.device == KEYASSIGN_UNDEF) {
        if (assign.code != KEYASSIGN_UNDEF)
            problems.push_back("unassigned, but holds code " + code + "; the dialog shows UNDEF");
        return problems;
    }
    if (assign.device == KEYASSIGN_KEYBOARD) {
        if (assign.code != KEYASSIGN_UNDEF && Utf8Label(assign).empty())
            problems.push_back("keyboard code " + code +
                               " has no key name; the dialog shows an empty box");
        return problems;
    }
    std::string pad = "device " + std::to_string(assign.device) + " (" + Utf8Label(assign) + ")";
    if (assign.device < 0)
        problems.push_back(pad + " is neither the keyboard nor a pad");
    else if (assign.device >= MAX_TRACKED_PADS)
        problems.push_back(pad + " is beyond the " + std::to_string(MAX_TRACKED_PADS) +
                           " pads the dialog reads");
    if (assign.code < PAD_DIR_RIGHT || assign.code > 31)
        problems.push_back("pad code " + code +
                           " is neither a button Btn[1]..Btn[32] nor a direction");
    return problems;
}

void AddValueWarnings(ConfigCheck* pCheck) {
    for (int s = 0; s < SETTING_COUNT; ++s)
        for (int k = 0; k < SLOT_COUNT; ++k)
            for (const std::string& problem : SlotProblems(pCheck->table.setting[s].slot[k]))
                pCheck->warnings.push_back("setting " + std::to_string(s + 1) + " " +
                                           SLOT_NAMES[k] + ": " + problem);
    for (int p = 0; p < PLAYER_COUNT; ++p) {
        uint8_t stored = uint8_t(pCheck->map.player[p]);
        if (stored >= SETTING_COUNT)
            pCheck->warnings.push_back("player " + std::to_string(p + 1) + ": byte " +
                                       std::to_string(stored) +
                                       " is no setting 1..9; the combo box shows none");
    }
}

// Bytes the loader accepts but write does not make again.
// "1 byte", "92 bytes"; "1 more byte", "3 more bytes".
std::string ByteCount(std::size_t count, const char* pszWord = "") {
    return std::to_string(count) + pszWord + (count == 1 ? " byte" : " bytes");
}

void AddLayoutWarnings(const std::vector<uint8_t>& bytes, std::size_t tableOffset,
                       ConfigCheck* pCheck) {
    if (tableOffset > CONFIG_TABLE_OFFSET)
        pCheck->warnings.push_back("the magic text goes on with " +
                                   ByteCount(tableOffset - CONFIG_TABLE_OFFSET, " more") +
                                   " before its zero");
    std::size_t end = tableOffset + sizeof(KeyAssignTable) + sizeof(PlayerSettingMap);
    if (bytes.size() > end) {
        std::size_t extra = bytes.size() - end;
        pCheck->warnings.push_back(ByteCount(extra) + " after the player map " +
                                   (extra == 1 ? "is" : "are") + " ignored");
    }
}

} // namespace

ConfigCheck CheckConfigBytes(const std::vector<uint8_t>& bytes, bool bReadFailed) {
    ConfigCheck check{};
    check.bReadFailed = bReadFailed;
    if (bReadFailed)
        return check;
    std::size_t tableOffset = 0;
    check.verdict = InspectConfigImage(bytes.data(), bytes.size(), &tableOffset);
    if (check.verdict != CONFIG_IMAGE_VALID)
        return check;
    DecodeConfigImage(bytes.data(), bytes.size(), &check.table, &check.map);
    AddValueWarnings(&check);
    AddLayoutWarnings(bytes, tableOffset, &check);
    check.conflicts = ConflictWarnings(check.table, check.map);
    return check;
}

bool ConfigLoads(const ConfigCheck& check) {
    return !check.bReadFailed && check.verdict == CONFIG_IMAGE_VALID;
}

std::string RejectionText(const ConfigCheck& check, std::size_t size) {
    if (check.bReadFailed)
        return ShiftJisToUtf8(MessageText(COMPONENT_TEXT_CONFIG_READ_FAILED)) +
               " (the file could not be read)";
    std::string detail;
    switch (check.verdict) {
    case CONFIG_IMAGE_WRONG_MAGIC:
        detail = size < CONFIG_MAGIC_LENGTH
                     ? std::to_string(size) + " bytes, too few for the magic text"
                     : "the first 14 bytes are not R8_CONFIG_SAVE";
        break;
    case CONFIG_IMAGE_NO_TERMINATOR:
        detail = "no zero byte ends the magic text";
        break;
    case CONFIG_IMAGE_TOO_SHORT:
        detail = "the table and the player map need " +
                 std::to_string(sizeof(KeyAssignTable) + sizeof(PlayerSettingMap)) +
                 " bytes after the magic text's zero";
        break;
    case CONFIG_IMAGE_VALID:
        break;
    }
    return ShiftJisToUtf8(MessageText(COMPONENT_TEXT_CONFIG_FORMAT)) + " (" + detail + ")";
}
