// JSON writer for one configuration.
#include "tools/configsav/config_json.h"

#include "keyconfig/assign_label.h"
#include "keyconfig/key_conflicts.h"
#include "tools/configsav/config_text.h"
#include "tools/configsav/console_text.h"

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

namespace {

// "device": .., "code": .., "label": ..
std::string AssignJson(KeyAssign assign) {
    char label[ASSIGN_LABEL_SIZE];
    BuildTableAssignLabel(assign, label);
    return "\"device\": " + std::to_string(assign.device) +
           ", \"code\": " + std::to_string(assign.code) +
           ", \"label\": " + JsonString(ShiftJisToUtf16(label));
}

std::string SlotJson(int slot, KeyAssign assign) {
    return std::string("{\"slot\": \"") + SLOT_NAMES[slot] + "\", " + AssignJson(assign) + "}";
}

std::string SlotNamesJson(uint8_t slotMask) {
    std::string json = "[";
    for (int k = 0; k < SLOT_COUNT; ++k)
        if (slotMask >> k & 1)
            json += std::string(json.size() > 1 ? ", " : "") + "\"" + SLOT_NAMES[k] + "\"";
    return json + "]";
}

std::string PlayerUseJson(const KeyConflict& conflict, int side) {
    return "{\"player\": " + std::to_string(conflict.player[side] + 1) +
           ", \"setting\": " + std::to_string(conflict.setting[side] + 1) +
           ", \"slots\": " + SlotNamesJson(conflict.slotMask[side]) + "}";
}

std::string ConflictJson(const KeyConflict& conflict) {
    switch (conflict.kind) {
    case KEYCONFLICT_SLOTS:
        return "{\"kind\": \"slots\", " + AssignJson(conflict.input) +
               ", \"setting\": " + std::to_string(conflict.setting[0] + 1) +
               ", \"slots\": " + SlotNamesJson(conflict.slotMask[0]) + "}";
    case KEYCONFLICT_PLAYERS:
        return "{\"kind\": \"players\", " + AssignJson(conflict.input) + ", \"uses\": [" +
               PlayerUseJson(conflict, 0) + ", " + PlayerUseJson(conflict, 1) + "]}";
    case KEYCONFLICT_SHARED_SETTING:
        break;
    }
    return "{\"kind\": \"shared setting\", \"setting\": " +
           std::to_string(conflict.setting[0] + 1) + ", \"players\": [" +
           std::to_string(conflict.player[0] + 1) + ", " + std::to_string(conflict.player[1] + 1) +
           "]}";
}

std::string ConflictsJson(const KeyAssignTable& table, const PlayerSettingMap& map) {
    KeyConflictList list;
    FindKeyConflicts(&table, &map, &list);
    std::string json = "  \"conflicts\": [\n";
    for (int i = 0; i < list.count; ++i)
        json += "    " + ConflictJson(list.conflict[i]) + (i + 1 < list.count ? ",\n" : "\n");
    return json + "  ]";
}

} // namespace

std::string FormatConfigJson(const KeyAssignTable& table, const PlayerSettingMap& map,
                             const std::string& members) {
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
    return json + "  ],\n" + ConflictsJson(table, map) + members + "\n}\n";
}
