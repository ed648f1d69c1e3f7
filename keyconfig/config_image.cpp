// Encoding and decoding of the config.sav image.
#include "keyconfig/config_image.h"

#include <cstring>

void EncodeConfigImage(const KeyAssignTable& table, const PlayerSettingMap& map,
                       uint8_t (&image)[CONFIG_FILE_SIZE]) {
    std::memcpy(image, CONFIG_MAGIC, CONFIG_MAGIC_LENGTH + 1);
    std::memcpy(image + CONFIG_TABLE_OFFSET, &table, sizeof(table));
    std::memcpy(image + CONFIG_MAP_OFFSET, &map, sizeof(map));
}

bool DecodeConfigImage(const uint8_t* data, std::size_t size, KeyAssignTable* table,
                       PlayerSettingMap* map) {
    // The magic has no zero within its 14 characters, so a bounded string comparison with it
    // is a byte comparison that needs all 14 bytes.
    if (size < CONFIG_MAGIC_LENGTH || std::memcmp(data, CONFIG_MAGIC, CONFIG_MAGIC_LENGTH) != 0)
        return false;
    const void* pZero = std::memchr(data, 0, size);
    if (pZero == nullptr)
        return false;
    std::size_t tableOffset = static_cast<const uint8_t*>(pZero) - data + 1;
    if (size - tableOffset < sizeof(KeyAssignTable) + sizeof(PlayerSettingMap))
        return false;
    std::memcpy(table, data + tableOffset, sizeof(KeyAssignTable));
    std::memcpy(map, data + tableOffset + sizeof(KeyAssignTable), sizeof(PlayerSettingMap));
    return true;
}
