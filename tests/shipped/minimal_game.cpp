// The smallest game: it reads its keys as a game does at start and ends with exit code 0 when
// the table has the built-in bindings (no config.sav in its folder). What the docs' recipes
// build, run where no MinGW runtime DLL is.
#include <windows.h>

#include "keyconfig/load_key_config.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    KeyAssignTable table;
    PlayerSettingMap map;
    KeyConfigLoad load;
    if (!LoadKeyConfig(&table, &map, &load))
        return 3;
    return table.setting[0].slot[4].device == KEYASSIGN_KEYBOARD ? 0 : 4;
}
