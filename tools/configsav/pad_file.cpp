// Reading config.pad beside a configuration, and what print and check say of it.
#include "tools/configsav/pad_file.h"

#include <filesystem>

#include "keyconfig/pads/pad_identity_file.h"
#include "keyconfig/pads/pad_identity_list.h"
#include "tools/configsav/config_json.h"
#include "tools/configsav/console_text.h"
#include "tools/configsav/text_encoding.h"

namespace {

const char* ErrorText(PadTextError error) {
    switch (error) {
    case PAD_TEXT_NO_HEADER:
        return "the first line is not KEYCONFIG_PADS 1";
    case PAD_TEXT_NO_FINGERPRINT:
        return "the second line is not config.sav and 8 hex digits";
    case PAD_TEXT_BAD_LINE:
        return "not the line expected there";
    case PAD_TEXT_BAD_NUMBER:
        return "a pad number outside 1..32767 or not above the one before";
    case PAD_TEXT_TOO_MANY_PADS:
        return "more than 16 pads";
    case PAD_TEXT_BAD_GUID:
        return "a GUID that is not {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
    case PAD_TEXT_LONG_NAME:
        return "a name of 260 characters or more";
    case PAD_TEXT_UNFINISHED:
        return "the file ends inside a pad";
    case PAD_TEXT_TOO_LARGE:
        return "more than 16384 bytes";
    case PAD_TEXT_PARSED:
        break;
    }
    return "";
}

std::string GuidText(const GUID& guid) {
    char text[GUID_TEXT_SIZE];
    FormatGuid(guid, text);
    return text;
}

} // namespace

std::string PadFileBeside(const std::string& path) {
    return (std::filesystem::path(path).parent_path() / PAD_IDENTITY_FILE_NAME).string();
}

PadFileCheck CheckPadFile(const FileContents& file, const KeyAssignTable& table,
                          const PlayerSettingMap& map) {
    PadFileCheck check{};
    check.bPresent = file.bOpened;
    if (!file.bOpened)
        return check;
    check.bReadFailed = file.bReadFailed;
    if (file.bReadFailed)
        return check;
    uint32_t fingerprint = 0;
    check.bParsed = ParsePadIdentityText(file.bytes.data(), file.bytes.size(), &check.list,
                                         &fingerprint, &check.problem);
    check.bStale = check.bParsed && fingerprint != ConfigFingerprint(table, map);
    return check;
}

uint32_t XInputPadsOf(const PadFileCheck& check) {
    uint32_t mask = 0;
    if (!check.bParsed || check.bStale)
        return mask;
    for (uint32_t i = 0; i < check.list.count; ++i) {
        const PadIdentityEntry& entry = check.list.entry[i];
        if (entry.bXInput && entry.index >= 0 && entry.index < 32)
            mask |= 1u << entry.index;
    }
    return mask;
}

std::string PadProblemText(const PadFileCheck& check) {
    if (check.bReadFailed)
        return "cannot be read; the game ignores it";
    if (check.bStale)
        return "was written with another config.sav; the game ignores it";
    std::string text = "cannot be parsed (";
    if (check.problem.line > 0)
        text += "line " + std::to_string(check.problem.line) + ": ";
    return text + ErrorText(check.problem.error) + "); the game ignores it";
}

std::string FormatPadText(const PadFileCheck& check) {
    if (!check.bPresent)
        return "";
    std::string text = "\n# " + std::string(PAD_IDENTITY_FILE_NAME) + ": ";
    if (!check.bParsed)
        return text + PadProblemText(check) + "\n";
    if (check.bStale)
        text += PadProblemText(check) + "\n# ";
    text += check.list.count == 0 ? "no pads\n" : "the pads that PAD1, PAD2, ... stand for\n";
    for (uint32_t i = 0; i < check.list.count; ++i) {
        const PadIdentityEntry& entry = check.list.entry[i];
        text += "#   PAD" + std::to_string(entry.index + 1) + "  " +
                ShiftJisToUtf8(entry.identity.szProductName) + " / " +
                ShiftJisToUtf8(entry.identity.szInstanceName) +
                (entry.bXInput ? "  (XInput)" : "") + "\n#     instance " +
                GuidText(entry.identity.instanceGuid) + "  product " +
                GuidText(entry.identity.productGuid) + "\n";
    }
    return text;
}

std::string FormatPadJson(const PadFileCheck& check) {
    if (!check.bPresent)
        return "";
    if (!check.bParsed) {
        std::string problem = PadProblemText(check);
        return ",\n  \"pads\": null, \"padsProblem\": " +
               JsonString(std::u16string(problem.begin(), problem.end()));
    }
    std::string json;
    if (check.bStale) {
        std::string problem = PadProblemText(check);
        json =
            ",\n  \"padsProblem\": " + JsonString(std::u16string(problem.begin(), problem.end()));
    }
    json += ",\n  \"pads\": [";
    for (uint32_t i = 0; i < check.list.count; ++i) {
        const PadIdentityEntry& entry = check.list.entry[i];
        json +=
            std::string(i == 0 ? "\n" : ",\n") +
            "    {\"pad\": " + std::to_string(entry.index + 1) +
            ", \"device\": " + std::to_string(entry.index) + ", \"instance\": \"" +
            GuidText(entry.identity.instanceGuid) + "\", \"product\": \"" +
            GuidText(entry.identity.productGuid) +
            "\", \"productName\": " + JsonString(ShiftJisToUtf16(entry.identity.szProductName)) +
            ", \"instanceName\": " + JsonString(ShiftJisToUtf16(entry.identity.szInstanceName)) +
            "}";
    }
    return json + (check.list.count == 0 ? "]" : "\n  ]");
}

PadFindings FindPadProblems(const PadFileCheck& check, const KeyAssignTable& table) {
    PadFindings findings;
    if (!check.bPresent)
        return findings;
    if (!check.bParsed || check.bStale) {
        findings.warnings.push_back(std::string(PAD_IDENTITY_FILE_NAME) + " " +
                                    PadProblemText(check));
        return findings;
    }
    // Each pad index once, in the order of the table.
    std::vector<int16_t> reported;
    for (const KeySetting& setting : table.setting) {
        for (const KeyAssign& assign : setting.slot) {
            int16_t index = assign.device;
            if (index < 0 || ListNamesIndex(check.list, index))
                continue;
            bool bSeen = false;
            for (int16_t done : reported)
                bSeen = bSeen || done == index;
            if (bSeen)
                continue;
            reported.push_back(index);
            std::string pad = "PAD" + std::to_string(index + 1);
            if (check.list.count == 0)
                findings.notes.push_back(pad + " is bound, and " + PAD_IDENTITY_FILE_NAME +
                                         " names no pad (none was present when it was written)"
                                         "; the game keeps it by its index");
            else
                findings.warnings.push_back(pad + " is bound, but " + PAD_IDENTITY_FILE_NAME +
                                            " names no pad for it; the game keeps it by its index");
        }
    }
    return findings;
}
