// The language of every text the component shows: Japanese (the default), English, or the
// user's (Japanese when the user's UI language is Japanese, English otherwise). Choose it
// before the dialog opens; the dialog, its messages, the warnings and the label functions
// follow it.
#pragma once

enum KeyConfigLanguage {
    KEYCONFIG_LANGUAGE_JAPANESE,
    KEYCONFIG_LANGUAGE_ENGLISH,
    KEYCONFIG_LANGUAGE_USER
};

// False, and the language unchanged, for a value that is none of the three.
bool SetKeyConfigLanguage(int language);

// The language in effect: KEYCONFIG_LANGUAGE_JAPANESE or KEYCONFIG_LANGUAGE_ENGLISH (the
// user's language is resolved when it is chosen).
KeyConfigLanguage GetKeyConfigLanguage();
