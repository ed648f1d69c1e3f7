// ConfigImageVerdict: the loader's rules for the bytes of config.sav.
#pragma once

// The loader's rules for a file's bytes, the first one broken, in the order they are tested.
enum ConfigImageVerdict {
    CONFIG_IMAGE_VALID,
    CONFIG_IMAGE_WRONG_MAGIC,   // the first 14 bytes are not the magic text
    CONFIG_IMAGE_NO_TERMINATOR, // no zero byte ends the magic text
    CONFIG_IMAGE_TOO_SHORT,     // fewer than 293 bytes follow the zero
};
