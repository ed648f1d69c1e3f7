// libFuzzer target for the game API. The first byte of an input sets the number of pads
// (0..4) and seeds the device states; the rest is config.sav. Every input goes through
// LoadKeyConfig, then several CPlayerInput updates with random keys, buttons and directions,
// each held to the rules worked out here from the states set, then FindKeyConflicts with its
// list at its exact size on the heap. The sanitizers see any read outside the table.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>

#include "app/app_state.h"
#include "input/cinput.h"
#include "keyconfig/saved/config_image.h"
#include "keyconfig/saved/default_config.h"
#include "keyconfig/key_conflicts.h"
#include "keyconfig/load_key_config.h"
#include "keyconfig/player_input.h"
#include "platform/dinput/dinput_driver.h"
#include "platform/kernel/kernel_driver.h"
#include "platform/common/platform_reset.h"
#include "platform/user/user_driver.h"

namespace {

namespace driver = platform::driver;

constexpr int MAX_PADS = 4;
constexpr int UPDATES = 4;

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "game_api_fuzzer: %s\n", what);
        std::abort();
    }
}

// What the devices were set to for one update.
struct Devices {
    uint8_t keys[256];
    bool buttons[MAX_PADS][32];
    int x[MAX_PADS], y[MAX_PADS]; // -100, 0 or 100
};

void SetRandomDevices(std::mt19937& random, int padCount, Devices* pDevices) {
    for (int code = 0; code < 256; ++code) {
        pDevices->keys[code] = random() % 4 == 0 ? 0x80 : 0;
        driver::SetKeyboardKey(code, pDevices->keys[code] != 0);
    }
    static const int POSITIONS[3] = {-100, 0, 100};
    for (int pad = 0; pad < padCount; ++pad) {
        for (int b = 0; b < 32; ++b) {
            pDevices->buttons[pad][b] = random() % 3 == 0;
            driver::SetPadButton(pad, b, pDevices->buttons[pad][b]);
        }
        pDevices->x[pad] = POSITIONS[random() % 3];
        pDevices->y[pad] = POSITIONS[random() % 3];
        driver::SetPadAxes(pad, driver::PadAxisRawFor(pDevices->x[pad]),
                           driver::PadAxisRawFor(pDevices->y[pad]));
    }
}

// The rules of a held slot, from the values alone.
bool ExpectHeld(KeyAssign assign, const Devices& devices, int padCount) {
    if (assign.device == KEYASSIGN_KEYBOARD)
        return assign.code >= 0 && assign.code <= 255 && devices.keys[assign.code] != 0;
    if (assign.device < 0 || assign.device >= padCount)
        return false;
    int pad = assign.device;
    switch (assign.code) {
    case PAD_DIR_UP:
        return devices.y[pad] < 0;
    case PAD_DIR_DOWN:
        return devices.y[pad] > 0;
    case PAD_DIR_LEFT:
        return devices.x[pad] < 0;
    case PAD_DIR_RIGHT:
        return devices.x[pad] > 0;
    default:
        return assign.code >= 0 && assign.code < 32 && devices.buttons[pad][assign.code];
    }
}

void CheckLoad(const uint8_t* file, std::size_t size, KeyAssignTable* pTable,
               PlayerSettingMap* pMap) {
    std::ofstream("config.sav", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(file), std::streamsize(size));
    KeyConfigLoad load;
    bool bLoaded = LoadKeyConfig(pTable, pMap, &load);
    std::size_t tableOffset = 0;
    ConfigImageVerdict verdict = InspectConfigImage(file, size, &tableOffset);
    Require(bLoaded == (verdict == CONFIG_IMAGE_VALID), "the load's result");
    Require(load.status == (bLoaded ? KEYCONFIG_LOADED : KEYCONFIG_REJECTED), "the status");
    Require(load.rule == verdict, "the rule");
    Require(driver::MessageBoxesShown().empty(), "the start-up load showed a message");
    Require(std::ifstream("config.sav").good(), "the start-up load deleted the file");
    Require(driver::OpenFileHandleCount() == 0, "a handle was left open");
    if (bLoaded) {
        Require(std::memcmp(pTable, file + tableOffset, sizeof *pTable) == 0, "loaded table");
        Require(std::memcmp(pMap, file + tableOffset + sizeof *pTable, sizeof *pMap) == 0,
                "loaded map");
    } else {
        KeyAssignTable defaults;
        PlayerSettingMap defaultMap;
        FillDefaultTable(&defaults);
        FillDefaultPlayerMap(&defaultMap);
        Require(std::memcmp(pTable, &defaults, sizeof defaults) == 0 &&
                    std::memcmp(pMap, &defaultMap, sizeof defaultMap) == 0,
                "a rejected file gives the defaults");
    }
    std::remove("config.sav");
}

void CheckUpdates(std::mt19937& random, int padCount, const KeyAssignTable& loaded,
                  const PlayerSettingMap& map) {
    // The table on the heap at its exact size, so that a read past it is seen.
    auto pTable = std::make_unique<KeyAssignTable>(loaded);
    AppState.hInstance = GetModuleHandleA(nullptr);
    CInput input;
    Require(input.Create(nullptr), "the input system could not be created");
    CPlayerInput players;
    uint8_t previous[PLAYER_COUNT] = {};
    for (int update = 0; update < UPDATES; ++update) {
        Devices devices;
        SetRandomDevices(random, padCount, &devices);
        Require(players.Update(pTable.get(), &map, &input), "an update failed");
        for (int p = 0; p < PLAYER_COUNT; ++p) {
            int setting = GetPlayerSetting(&map, p);
            uint8_t held = 0;
            for (int k = 0; setting != PLAYER_SETTING_NONE && k < SLOT_COUNT; ++k)
                if (ExpectHeld(pTable->setting[setting].slot[k], devices, padCount))
                    held = uint8_t(held | 1 << k);
            for (int k = 0; k < SLOT_COUNT; ++k) {
                Require(players.IsHeld(p, k) == ((held >> k & 1) != 0), "held differs");
                Require(players.IsPressed(p, k) == ((held & ~previous[p]) >> k & 1),
                        "pressed differs");
            }
            previous[p] = held;
        }
    }
    Require(!players.Update(nullptr, &map, &input) &&
                !players.Update(pTable.get(), nullptr, &input),
            "an update without a table or a map");
}

void CheckConflicts(const KeyAssignTable& table, const PlayerSettingMap& map) {
    auto pList = std::make_unique<KeyConflictList>();
    Require(FindKeyConflicts(&table, &map, pList.get()), "the conflict search failed");
    Require(pList->count >= 0 && pList->count <= MAX_KEY_CONFLICTS, "the conflict count");
    for (int i = 0; i < pList->count; ++i) {
        const KeyConflict& c = pList->conflict[i];
        int sides = c.kind == KEYCONFLICT_PLAYERS ? 2 : c.kind == KEYCONFLICT_SLOTS ? 1 : 0;
        for (int side = 0; side < sides; ++side) {
            Require(c.setting[side] >= 0 && c.setting[side] < SETTING_COUNT,
                    "a conflict's setting");
            Require(c.slotMask[side] != 0, "a conflict without slots");
            for (int k = 0; k < SLOT_COUNT; ++k)
                if (c.slotMask[side] >> k & 1) {
                    const KeyAssign& slot = table.setting[c.setting[side]].slot[k];
                    Require(slot.device == c.input.device && slot.code == c.input.code,
                            "a conflict names a slot without its input");
                }
        }
        if (c.kind != KEYCONFLICT_SLOTS)
            Require(GetPlayerSetting(&map, c.player[0]) == c.setting[0] &&
                        GetPlayerSetting(&map, c.player[1]) == c.setting[1],
                    "a conflict's players are not on its settings");
    }
    Require(!FindKeyConflicts(nullptr, &map, pList.get()) && pList->count == 0,
            "a search without a table");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    driver::ResetPlatform();
    const int padCount = data[0] % (MAX_PADS + 1);
    for (int pad = 0; pad < padCount; ++pad)
        driver::AddPad();
    std::mt19937 random(data[0] | uint32_t(size) << 8);

    KeyAssignTable table;
    PlayerSettingMap map;
    CheckLoad(data + 1, size - 1, &table, &map);
    CheckUpdates(random, padCount, table, map);
    CheckConflicts(table, map);
    return 0;
}
