// Encoding and decoding of the config.sav image.
#include "keyconfig/saved/config_image.h"

#include <cstring>

// The records are copied as their memory image, which is the file's little-endian layout.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the table is stored as its memory image");

void EncodeConfigImage(const KeyAssignTable& table, const PlayerSettingMap& map,
                       uint8_t (&image)[CONFIG_FILE_SIZE]) {
    std::memcpy(image, CONFIG_MAGIC, CONFIG_MAGIC_LENGTH + 1);
    std::memcpy(image + CONFIG_TABLE_OFFSET, &table, sizeof(table));
    std::memcpy(image + CONFIG_MAP_OFFSET, &map, sizeof(map));
}

ConfigImageVerdict InspectConfigImage(const uint8_t* data, std::size_t size,
                                      std::size_t* pTableOffset) {
    // The magic has no zero within its 14 characters, so a bounded string comparison with it
    // is a byte comparison that needs all 14 bytes.
    if (size < CONFIG_MAGIC_LENGTH || std::memcmp(data, CONFIG_MAGIC, CONFIG_MAGIC_LENGTH) != 0)
        return CONFIG_IMAGE_WRONG_MAGIC;
    const void* pZero = std::memchr(data, 0, size);
    if (pZero == nullptr)
        return CONFIG_IMAGE_NO_TERMINATOR;
    std::size_t tableOffset = static_cast<const uint8_t*>(pZero) - data + 1;
    if (size - tableOffset < sizeof(KeyAssignTable) + sizeof(PlayerSettingMap))
        return CONFIG_IMAGE_TOO_SHORT;
    *pTableOffset = tableOffset;
    return CONFIG_IMAGE_VALID;
}

bool DecodeConfigImage(const uint8_t* data, std::size_t size, KeyAssignTable* table,
                       PlayerSettingMap* map) {
    std::size_t tableOffset = 0;
    if (InspectConfigImage(data, size, &tableOffset) != CONFIG_IMAGE_VALID)
        return false;
    std::memcpy(table, data + tableOffset, sizeof(KeyAssignTable));
    std::memcpy(map, data + tableOffset + sizeof(KeyAssignTable), sizeof(PlayerSettingMap));
    return true;
}
