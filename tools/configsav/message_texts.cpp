// The message language and the locale rule.
#include "tools/configsav/message_texts.h"

#include <cstring>
#include <initializer_list>

namespace {

KeyConfigLanguage messageLanguage = KEYCONFIG_LANGUAGE_JAPANESE;

} // namespace

void SetMessageLanguage(KeyConfigLanguage language) {
    if (language == KEYCONFIG_LANGUAGE_USER)
        language = UserMessageLanguage();
    messageLanguage = language == KEYCONFIG_LANGUAGE_ENGLISH ? KEYCONFIG_LANGUAGE_ENGLISH
                                                             : KEYCONFIG_LANGUAGE_JAPANESE;
}

const char* MessageText(ComponentTextId id) {
    if (id < 0 || id >= COMPONENT_TEXT_COUNT)
        return "";
    return messageLanguage == KEYCONFIG_LANGUAGE_ENGLISH ? ENGLISH_TEXTS[id] : JAPANESE_TEXTS[id];
}

KeyConfigLanguage LanguageOfLocale(const char* pszLcAll, const char* pszLcMessages,
                                   const char* pszLang) {
    for (const char* pszValue : {pszLcAll, pszLcMessages, pszLang})
        if (pszValue != nullptr && pszValue[0] != '\0')
            return std::strncmp(pszValue, "ja", 2) == 0 ? KEYCONFIG_LANGUAGE_JAPANESE
                                                        : KEYCONFIG_LANGUAGE_ENGLISH;
    return KEYCONFIG_LANGUAGE_ENGLISH;
}
