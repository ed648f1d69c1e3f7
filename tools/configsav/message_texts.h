// The component's texts that configsav's messages quote (the loader's reasons), in the
// language of the user who runs it. The text form keeps the dialog's Japanese labels on every
// system, so that a text printed on one system is written on any other.
#pragma once

#include "keyconfig/key_config_language.h"
#include "app/texts/component_texts.h"

// Japanese until set; KEYCONFIG_LANGUAGE_USER is UserMessageLanguage's.
void SetMessageLanguage(KeyConfigLanguage language);

// The text of an id in the message language, Shift-JIS bytes; "" for an id outside the table.
const char* MessageText(ComponentTextId id);

// The language of the user's messages: natively the locale of the environment (the first set
// of LC_ALL, LC_MESSAGES and LANG: Japanese when it starts with "ja", English otherwise, as
// for "C" or none); on Windows the user's UI language, as the dialog takes it.
KeyConfigLanguage UserMessageLanguage();

// The rule natively, on the three variables' values (null for one not set).
KeyConfigLanguage LanguageOfLocale(const char* pszLcAll, const char* pszLcMessages,
                                   const char* pszLang);
