// The byte image of config.sav: magic text, its zero, the 288-byte table, the 5-byte map.
// Encoding and decoding touch no file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "keyconfig/config_image_verdict.h"
#include "keyconfig/key_assign.h"

constexpr char CONFIG_MAGIC[] = "R8_CONFIG_SAVE";
constexpr std::size_t CONFIG_MAGIC_LENGTH = sizeof(CONFIG_MAGIC) - 1; // 14, without the zero
constexpr std::size_t CONFIG_TABLE_OFFSET = CONFIG_MAGIC_LENGTH + 1;  // 15
constexpr std::size_t CONFIG_MAP_OFFSET = CONFIG_TABLE_OFFSET + sizeof(KeyAssignTable); // 303
constexpr std::size_t CONFIG_FILE_SIZE = CONFIG_MAP_OFFSET + sizeof(PlayerSettingMap);  // 308
static_assert(CONFIG_FILE_SIZE == 308, "config.sav is 308 bytes as written");

// The file as SaveConfig writes it.
void EncodeConfigImage(const KeyAssignTable& table, const PlayerSettingMap& map,
                       uint8_t (&image)[CONFIG_FILE_SIZE]);

// Tests the bytes as the loader does; for a valid image *pTableOffset is where the table
// starts (15 in a file as written). Nothing outside data[0..size) is read.
ConfigImageVerdict InspectConfigImage(const uint8_t* data, std::size_t size,
                                      std::size_t* pTableOffset);

// Reads a file's bytes. The magic text may go on with more non-zero bytes; the table starts
// after the first zero byte, the map follows it, and anything after the map is ignored.
// False (and table and map untouched) when the magic differs or the bytes end before the
// zero, the table or the map; nothing outside data[0..size) is read.
bool DecodeConfigImage(const uint8_t* data, std::size_t size, KeyAssignTable* table,
                       PlayerSettingMap* map);
