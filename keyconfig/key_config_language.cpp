#include "keyconfig/key_config_language.h"

#include "platform/platform.h"

namespace {

// A switch the game sets, as the config.pad switch is; Japanese until it does.
KeyConfigLanguage languageInEffect = KEYCONFIG_LANGUAGE_JAPANESE;

constexpr LANGID JAPANESE_PRIMARY_LANGUAGE = 0x11; // LANG_JAPANESE

} // namespace

bool SetKeyConfigLanguage(int language) {
    switch (language) {
    case KEYCONFIG_LANGUAGE_JAPANESE:
    case KEYCONFIG_LANGUAGE_ENGLISH:
        languageInEffect = KeyConfigLanguage(language);
        return true;
    case KEYCONFIG_LANGUAGE_USER:
        languageInEffect = (GetUserDefaultUILanguage() & 0x3FF) == JAPANESE_PRIMARY_LANGUAGE
                               ? KEYCONFIG_LANGUAGE_JAPANESE
                               : KEYCONFIG_LANGUAGE_ENGLISH;
        return true;
    }
    return false;
}

KeyConfigLanguage GetKeyConfigLanguage() {
    return languageInEffect;
}
