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
    "The save file is not in the expected format.",
    "The file could not be saved.",
    "DirectInput could not be created.",
    "The keyboard device could not be created.",
    "The keyboard device could not be set up.",
    "The keyboard's mode could not be set.",
    "The joypad device could not be created.",
    "The joypad could not be set up.",
    "The joypad's mode could not be set.",
    "Kana",
    "Convert",
    "NoConvert",
    "Kanji",
};
