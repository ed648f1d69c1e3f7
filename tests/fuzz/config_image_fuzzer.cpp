// libFuzzer target for the config.sav loader's decoding: any bytes give a table and map
// copied from right after the first zero byte, or a rejection that leaves both untouched.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "keyconfig/config_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KeyAssignTable table;
    PlayerSettingMap map;
    std::memset(&table, 0xA5, sizeof(table));
    std::memset(&map, 0x5A, sizeof(map));
    if (DecodeConfigImage(data, size, &table, &map)) {
        const uint8_t* zero = static_cast<const uint8_t*>(std::memchr(data, 0, size));
        std::size_t start = zero - data + 1;
        if (std::memcmp(data, CONFIG_MAGIC, CONFIG_MAGIC_LENGTH) != 0 ||
            start + sizeof(table) + sizeof(map) > size ||
            std::memcmp(&table, data + start, sizeof(table)) != 0 ||
            std::memcmp(&map, data + start + sizeof(table), sizeof(map)) != 0)
            std::abort();
    } else {
        for (std::size_t i = 0; i < sizeof(table); ++i)
            if (reinterpret_cast<const uint8_t*>(&table)[i] != 0xA5)
                std::abort();
        for (std::size_t i = 0; i < sizeof(map); ++i)
            if (reinterpret_cast<const uint8_t*>(&map)[i] != 0x5A)
                std::abort();
    }
    return 0;
}
