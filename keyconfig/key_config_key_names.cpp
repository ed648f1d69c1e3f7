#include "keyconfig/key_config_key_names.h"

#include "keyconfig/key_config_language.h"
#include "keyconfig/model/layout_key_names.h"

namespace {

// A switch the game sets, as the language is.
KeyConfigKeyNames keyNamesInEffect = KEYCONFIG_KEY_NAMES_DEFAULT;

} // namespace

bool SetKeyConfigKeyNames(int names) {
    switch (names) {
    case KEYCONFIG_KEY_NAMES_DEFAULT:
    case KEYCONFIG_KEY_NAMES_LAYOUT:
    case KEYCONFIG_KEY_NAMES_TABLE:
        keyNamesInEffect = KeyConfigKeyNames(names);
        return true;
    }
    return false;
}

KeyConfigKeyNames GetKeyConfigKeyNames() {
    return keyNamesInEffect;
}

bool KeyNamesFollowLayout() {
    if (keyNamesInEffect == KEYCONFIG_KEY_NAMES_DEFAULT)
        return GetKeyConfigLanguage() == KEYCONFIG_LANGUAGE_ENGLISH;
    return keyNamesInEffect == KEYCONFIG_KEY_NAMES_LAYOUT;
}
