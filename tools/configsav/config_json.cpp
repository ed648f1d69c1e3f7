// JSON writer for one configuration.
#include "tools/configsav/config_json.h"

#include "keyconfig/assign_label.h"
#include "tools/configsav/config_text.h"
#include "tools/configsav/console_text.h"

namespace {

std::string JsonString(const std::u16string& units) {
    static const char HEX[] = "0123456789abcdef";
    std::string json = "\"";
    for (char16_t unit : units) {
        if (unit == u'"' || unit == u'\\') {
            json += '\\';
            json += char(unit);
        } else if (unit >= 0x20 && unit < 0x7F) {
            json += char(unit);
        } else {
            json += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                json += HEX[unit >> shift & 15];
        }
    }
    return json + "\"";
}

std::string SlotJson(int slot, KeyAssign assign) {
    char label[ASSIGN_LABEL_SIZE];
    BuildAssignLabel(assign, label);
    return std::string("{\"slot\": \"") + SLOT_NAMES[slot] +
           "\", \"device\": " + std::to_string(assign.device) +
           ", \"code\": " + std::to_string(assign.code) +
           ", \"label\": " + JsonString(ShiftJisToUtf16(label)) + "}";
}

} // namespace

std::string FormatConfigJson(const KeyAssignTable& table, const PlayerSettingMap& map) {
    std::string json = "{\n  \"settings\": [\n";
    for (int s = 0; s < SETTING_COUNT; ++s) {
        json += "    {\"setting\": " + std::to_string(s + 1) + ", \"slots\": [\n";
        for (int k = 0; k < SLOT_COUNT; ++k)
            json += "      " + SlotJson(k, table.setting[s].slot[k]) +
                    (k + 1 < SLOT_COUNT ? ",\n" : "\n");
        json += s + 1 < SETTING_COUNT ? "    ]},\n" : "    ]}\n";
    }
    json += "  ],\n  \"players\": [\n";
    for (int p = 0; p < PLAYER_COUNT; ++p) {
        uint8_t stored = uint8_t(map.player[p]);
        json += "    {\"player\": " + std::to_string(p + 1) +
                ", \"byte\": " + std::to_string(stored) + ", \"setting\": " +
                (stored < SETTING_COUNT ? std::to_string(stored + 1) : std::string("null")) + "}" +
                (p + 1 < PLAYER_COUNT ? ",\n" : "\n");
    }
    return json + "  ]\n}\n";
}
