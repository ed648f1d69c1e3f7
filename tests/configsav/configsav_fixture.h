// Helpers for the configsav tests: texts as the text form holds them (UTF-8), file images, and a
// fresh folder for files that write makes.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/common/bytes.h"
#include "tests/common/default_table.h"
#include "tests/common/key_assign_compare.h"
#include "keyconfig/saved/config_image.h"
#include "tools/configsav/commands.h"
#include "tools/configsav/console_text.h"
#include "tools/configsav/text_encoding.h"

// A source literal (Shift-JIS at run time) as the text form holds it.
inline std::string Shown(const char* pszLiteral) {
    return ShiftJisToUtf8(pszLiteral);
}

// Bytes as ReadWholeFile gives them for a file that was read whole.
inline FileContents Contents(const Bytes& bytes) {
    return FileContents{true, false, bytes};
}

inline Bytes ImageOf(const KeyAssignTable& table, const PlayerSettingMap& map) {
    uint8_t image[CONFIG_FILE_SIZE];
    EncodeConfigImage(table, map, image);
    return Bytes(image, image + CONFIG_FILE_SIZE);
}

// A table of any values at all, from the generator.
inline KeyAssignTable RandomTable(std::mt19937& random) {
    KeyAssignTable table;
    std::uniform_int_distribution<int> any(-32768, 32767);
    for (int s = 0; s < SETTING_COUNT; ++s)
        for (int k = 0; k < SLOT_COUNT; ++k) {
            // Mostly values the dialog makes, with any value now and then.
            int kind = int(random() % 6);
            int16_t device = kind == 0   ? KEYASSIGN_UNDEF
                             : kind <= 2 ? KEYASSIGN_KEYBOARD
                             : kind <= 4 ? int16_t(random() % 16)
                                         : int16_t(any(random));
            int16_t code = kind == 0   ? (random() % 4 ? KEYASSIGN_UNDEF : int16_t(any(random)))
                           : kind <= 2 ? int16_t(random() % 260)
                           : kind <= 4 ? int16_t(int(random() % 36) - 4)
                                       : int16_t(any(random));
            table.setting[s].slot[k] = KeyAssign{device, code};
        }
    return table;
}

inline PlayerSettingMap RandomMap(std::mt19937& random) {
    PlayerSettingMap map;
    for (int p = 0; p < PLAYER_COUNT; ++p)
        map.player[p] = int8_t(random() % 3 ? random() % 9 : random() % 256);
    return map;
}

inline bool SameConfig(const KeyAssignTable& a, const PlayerSettingMap& aMap,
                       const KeyAssignTable& b, const PlayerSettingMap& bMap) {
    return std::memcmp(&a, &b, sizeof a) == 0 && std::memcmp(&aMap, &bMap, sizeof aMap) == 0;
}

// A fresh folder for the test, removed afterwards.
class OutputFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        do
            folder = std::filesystem::temp_directory_path() /
                     ("configsav-test-" + std::to_string(random()));
        while (!std::filesystem::create_directory(folder));
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string PathOf(const char* name) const { return (folder / name).string(); }

    static Bytes ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void WriteBytes(const std::string& path, const Bytes& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // The names in the folder, to see that nothing was left behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    std::filesystem::path folder;
};
