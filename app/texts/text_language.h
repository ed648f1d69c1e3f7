// The language the component's texts are shown in: Japanese until the game chooses
// (keyconfig/key_config_language.h is the game's switch; it sets this one).
#pragma once

enum TextLanguage { TEXT_LANGUAGE_JAPANESE, TEXT_LANGUAGE_ENGLISH };

void SetTextLanguage(TextLanguage language);
TextLanguage TextLanguageInEffect();
