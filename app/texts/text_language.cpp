#include "app/texts/text_language.h"

namespace {

TextLanguage languageInEffect = TEXT_LANGUAGE_JAPANESE;

} // namespace

void SetTextLanguage(TextLanguage language) {
    languageInEffect = language;
}

TextLanguage TextLanguageInEffect() {
    return languageInEffect;
}
