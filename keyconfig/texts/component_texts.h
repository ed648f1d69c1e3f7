// The texts the component shows, one table per language (texts_japanese.cpp,
// texts_english.cpp), each indexed by these ids. Japanese texts are code page 932 (Shift-JIS)
// bytes; English ones are ASCII, which code page 932 holds as they are.
#pragma once

enum ComponentTextId {
    // Tabs and combo items: setting 1 to 9.
    COMPONENT_TEXT_SETTING_1,
    COMPONENT_TEXT_SETTING_2,
    COMPONENT_TEXT_SETTING_3,
    COMPONENT_TEXT_SETTING_4,
    COMPONENT_TEXT_SETTING_5,
    COMPONENT_TEXT_SETTING_6,
    COMPONENT_TEXT_SETTING_7,
    COMPONENT_TEXT_SETTING_8,
    COMPONENT_TEXT_SETTING_9,
    // config.sav's warnings.
    COMPONENT_TEXT_CONFIG_READ_FAILED,
    COMPONENT_TEXT_CONFIG_FORMAT,
    COMPONENT_TEXT_CONFIG_SAVE_FAILED,
    // The input system's failures.
    COMPONENT_TEXT_INPUT_CREATE_FAILED,
    COMPONENT_TEXT_KEYBOARD_CREATE_FAILED,
    COMPONENT_TEXT_KEYBOARD_FORMAT_FAILED,
    COMPONENT_TEXT_KEYBOARD_MODE_FAILED,
    COMPONENT_TEXT_PAD_CREATE_FAILED,
    COMPONENT_TEXT_PAD_FORMAT_FAILED,
    COMPONENT_TEXT_PAD_MODE_FAILED,
    // The key names that are words of a language (DIK_KANA, DIK_CONVERT, DIK_NOCONVERT,
    // DIK_KANJI); every other key name is the same in every language.
    COMPONENT_TEXT_KEY_KANA,
    COMPONENT_TEXT_KEY_CONVERT,
    COMPONENT_TEXT_KEY_NOCONVERT,
    COMPONENT_TEXT_KEY_KANJI,
    COMPONENT_TEXT_COUNT
};

// One language's table: a text for every id.
using ComponentTextTable = const char* const[COMPONENT_TEXT_COUNT];
extern ComponentTextTable JAPANESE_TEXTS;
extern ComponentTextTable ENGLISH_TEXTS;

// The text of an id in the language in effect (GetKeyConfigLanguage); the empty text for an
// id outside the table.
const char* ComponentText(ComponentTextId id);

// The key-configuration dialog's template in the language in effect (res/resource.h): the
// texts of its caption, buttons and statics are the template's own.
int KeyConfigDialogTemplate();
