// How labels name keyboard keys: by the keyboard layout in effect (what the key prints, as
// the player's keyboard shows it) or by the component's own table (the names of a Japanese
// keyboard). By default the English texts follow the layout and the Japanese texts keep the
// table; one call makes either language use either. config.sav and the configsav tool always
// keep the table's names.
#pragma once

enum KeyConfigKeyNames {
    KEYCONFIG_KEY_NAMES_DEFAULT, // the layout's with the English texts, the table's with Japanese
    KEYCONFIG_KEY_NAMES_LAYOUT,
    KEYCONFIG_KEY_NAMES_TABLE
};

// False, and the choice unchanged, for a value that is none of the three. Takes effect with
// the next label built: the dialog, CKeyCapture, the conflict sentences.
bool SetKeyConfigKeyNames(int names);

// The choice as set (KEYCONFIG_KEY_NAMES_DEFAULT until the game sets one).
KeyConfigKeyNames GetKeyConfigKeyNames();
