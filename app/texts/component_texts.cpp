#include "app/texts/component_texts.h"

#include "app/texts/text_language.h"
#include "res/resource.h"

const char* ComponentText(ComponentTextId id) {
    if (int(id) < 0 || id >= COMPONENT_TEXT_COUNT)
        return "";
    const char* pszText =
        TextLanguageInEffect() == TEXT_LANGUAGE_ENGLISH ? ENGLISH_TEXTS[id] : JAPANESE_TEXTS[id];
    return pszText ? pszText : "";
}

int KeyConfigDialogTemplate() {
    return TextLanguageInEffect() == TEXT_LANGUAGE_ENGLISH ? IDD_KEYCONFIG_ENGLISH : IDD_KEYCONFIG;
}
