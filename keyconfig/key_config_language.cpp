#include "keyconfig/key_config_language.h"

#include "app/texts/text_language.h"
#include "platform/platform.h"

namespace {

constexpr LANGID JAPANESE_PRIMARY_LANGUAGE = 0x11; // LANG_JAPANESE

} // namespace

bool SetKeyConfigLanguage(int language) {
    switch (language) {
    case KEYCONFIG_LANGUAGE_JAPANESE:
    case KEYCONFIG_LANGUAGE_ENGLISH:
        SetTextLanguage(language == KEYCONFIG_LANGUAGE_ENGLISH ? TEXT_LANGUAGE_ENGLISH
                                                               : TEXT_LANGUAGE_JAPANESE);
        return true;
    case KEYCONFIG_LANGUAGE_USER:
        SetTextLanguage((GetUserDefaultUILanguage() & 0x3FF) == JAPANESE_PRIMARY_LANGUAGE
                            ? TEXT_LANGUAGE_JAPANESE
                            : TEXT_LANGUAGE_ENGLISH);
        return true;
    }
    return false;
}

KeyConfigLanguage GetKeyConfigLanguage() {
    return TextLanguageInEffect() == TEXT_LANGUAGE_ENGLISH ? KEYCONFIG_LANGUAGE_ENGLISH
                                                           : KEYCONFIG_LANGUAGE_JAPANESE;
}
