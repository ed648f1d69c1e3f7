// A game that defines one of the names the library keeps global (OWN_NAME, given on the
// command line): its link must fail with "multiple definition" of that name.
#include "keyconfig/run_key_config_dialog.h"

int OWN_NAME = 1;

int main() {
    KeyAssignTable table;
    PlayerSettingMap map;
    RunKeyConfigDialog(&table, &map, nullptr, nullptr);
    return OWN_NAME;
}
