// check's conflict warnings.
#include "tools/configsav/conflict_text.h"

#include "keyconfig/key_conflicts.h"
#include "tools/configsav/config_text.h"
#include "tools/configsav/slot_text.h"

namespace {

// "Up", "Up and Down", "Up, Right and Button4": the slots of a mask, in slot order.
std::string SlotList(uint8_t slotMask) {
    std::vector<std::string> names;
    for (int k = 0; k < SLOT_COUNT; ++k)
        if (slotMask >> k & 1)
            names.push_back(SLOT_NAMES[k]);
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return list;
}

std::string Number(int index) {
    return std::to_string(index + 1);
}

std::string PlayerUse(const KeyConflict& conflict, int side) {
    return SlotList(conflict.slotMask[side]) + " of player " + Number(conflict.player[side]) +
           " (setting " + Number(conflict.setting[side]) + ")";
}

std::string ConflictText(const KeyConflict& conflict) {
    std::string input = FormatSlotText(conflict.input);
    switch (conflict.kind) {
    case KEYCONFLICT_SLOTS:
        return "setting " + Number(conflict.setting[0]) + ": " + input + " is " +
               SlotList(conflict.slotMask[0]);
    case KEYCONFLICT_PLAYERS:
        return input + " is " + PlayerUse(conflict, 0) + " and " + PlayerUse(conflict, 1);
    case KEYCONFLICT_SHARED_SETTING:
        break;
    }
    return "players " + Number(conflict.player[0]) + " and " + Number(conflict.player[1]) +
           " share setting " + Number(conflict.setting[0]);
}

} // namespace

std::vector<std::string> ConflictWarnings(const KeyAssignTable& table,
                                          const PlayerSettingMap& map) {
    KeyConflictList list;
    FindKeyConflicts(&table, &map, &list);
    std::vector<std::string> warnings;
    for (int i = 0; i < list.count; ++i)
        warnings.push_back("conflict: " + ConflictText(list.conflict[i]));
    return warnings;
}
