#include "keyconfig/texts/component_texts.h"

#include "keyconfig/key_config_language.h"

const char* ComponentText(ComponentTextId id) {
    if (int(id) < 0 || id >= COMPONENT_TEXT_COUNT)
        return "";
    const char* pszText = GetKeyConfigLanguage() == KEYCONFIG_LANGUAGE_ENGLISH ? ENGLISH_TEXTS[id]
                                                                               : JAPANESE_TEXTS[id];
    return pszText ? pszText : "";
}
