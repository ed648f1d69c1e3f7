// The component's texts in English. Key names stay within 12 characters (KEY_NAME_SIZE) and
// follow DirectInput's key constants, as the other key names do.
#include "keyconfig/texts/component_texts.h"

ComponentTextTable ENGLISH_TEXTS = {
    "Setting 1",
    "Setting 2",
    "Setting 3",
    "Setting 4",
    "Setting 5",
    "Setting 6",
    "Setting 7",
    "Setting 8",
    "Setting 9",
    "The save file could not be read.",
    "The save file has an unexpected format.",
    "The file could not be saved.",
    "Kana",
    "Convert",
    "NoConvert",
    "Kanji",
};
