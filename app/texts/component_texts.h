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
    // A game's own rebinding screen: the slots' names (slot 0 to 7), what a load and a save
    // found, and the conflicts' sentences ("%1" .. "%5" stand for their parts).
    COMPONENT_TEXT_SLOT_UP,
    COMPONENT_TEXT_SLOT_DOWN,
    COMPONENT_TEXT_SLOT_LEFT,
    COMPONENT_TEXT_SLOT_RIGHT,
    COMPONENT_TEXT_SLOT_BUTTON1,
    COMPONENT_TEXT_SLOT_BUTTON2,
    COMPONENT_TEXT_SLOT_BUTTON3,
    COMPONENT_TEXT_SLOT_BUTTON4,
    COMPONENT_TEXT_LOAD_LOADED,
    COMPONENT_TEXT_LOAD_NO_FILE,
    COMPONENT_TEXT_LOAD_REJECTED,
    COMPONENT_TEXT_LOAD_READ_FAILED,
    COMPONENT_TEXT_LOAD_NO_BUFFERS,
    COMPONENT_TEXT_LOAD_NOT_OPENED,
    COMPONENT_TEXT_SAVE_SAVED,
    COMPONENT_TEXT_SAVE_NOT_CREATED,
    COMPONENT_TEXT_SAVE_NOT_WRITTEN,
    COMPONENT_TEXT_SAVE_NOT_REPLACED,
    COMPONENT_TEXT_SAVE_NO_BUFFERS,
    COMPONENT_TEXT_CONFLICT_SLOTS,          // %1 the input, %2 the setting
    COMPONENT_TEXT_CONFLICT_PLAYERS,        // %1 the input, %2 %4 its slots, %3 %5 the players
    COMPONENT_TEXT_CONFLICT_SHARED_SETTING, // %1 %2 the players, %3 the setting
    // What is printed on an XInput pad's buttons, codes 0 to 11 (after "PAD1:").
    COMPONENT_TEXT_XINPUT_A,
    COMPONENT_TEXT_XINPUT_B,
    COMPONENT_TEXT_XINPUT_X,
    COMPONENT_TEXT_XINPUT_Y,
    COMPONENT_TEXT_XINPUT_LB,
    COMPONENT_TEXT_XINPUT_RB,
    COMPONENT_TEXT_XINPUT_BACK,
    COMPONENT_TEXT_XINPUT_START,
    COMPONENT_TEXT_XINPUT_LS,
    COMPONENT_TEXT_XINPUT_RS,
    COMPONENT_TEXT_XINPUT_LT,
    COMPONENT_TEXT_XINPUT_RT,
    COMPONENT_TEXT_COUNT
};

// One language's table: a text for every id.
using ComponentTextTable = const char* const[COMPONENT_TEXT_COUNT];
extern ComponentTextTable JAPANESE_TEXTS;
extern ComponentTextTable ENGLISH_TEXTS;

// The text of an id in the language in effect (TextLanguageInEffect); the empty text for an
// id outside the table.
const char* ComponentText(ComponentTextId id);

// The key-configuration dialog's template in the language in effect (res/resource.h): the
// texts of its caption, buttons and statics are the template's own.
int KeyConfigDialogTemplate();
