// A fresh current directory per test (ScratchFolder), a model, and helpers to put and read
// config.sav.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/common/bytes.h"
#include "tests/common/heap_hooks.h"
#include "tests/common/scratch_folder.h"
#include "input/cinput.h"
#include "keyconfig/dialog/cconfig.h"
#include "keyconfig/saved/config_image.h"
#include "platform/kernel/kernel_driver.h"
#include "platform/common/platform_reset.h"

// The loader's warnings, as the user reads them.
inline constexpr char FORMAT_MESSAGE[] = "予期しないファイル形式です。";
inline constexpr char READ_MESSAGE[] = "セーブファイルの読み込みに失敗しました。";

// Reads of a 308-byte config.sav that do not get the whole file; heap_hooks::ClearNewFailure
// drops the last one if it was not reached.
struct ReadFault {
    const char* story;
    void (*fault)();
};
inline const ReadFault READ_FAULTS[] = {
    {"the read fails", [] { platform::driver::FailNthRead(1); }},
    {"the read stops one byte short", [] { platform::driver::ShortNthRead(1, 307); }},
    {"no memory for the buffer", [] { heap_hooks::FailNthNewOfSize(CONFIG_FILE_SIZE); }},
};

class ConfigFileFixture : public ScratchFolder {
protected:
    void SetUp() override {
        platform::driver::ResetPlatform();
        ScratchFolder::SetUp();
    }

    // A reset returns to the start directory; come back to the test's folder.
    void ResetPlatformHere() {
        platform::driver::ResetPlatform();
        ASSERT_TRUE(SetCurrentDirectoryA(folder.string().c_str()));
    }

    std::filesystem::path SavePath() const { return folder / "config.sav"; }
    bool SaveFileExists() const { return std::filesystem::exists(SavePath()); }

    void WriteSaveFile(const Bytes& bytes) const {
        std::ofstream out(SavePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        ASSERT_TRUE(out.good());
    }

    Bytes ReadSaveFile() const {
        std::ifstream in(SavePath(), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // A table whose every slot differs, so a shifted or partial copy shows.
    static KeyAssignTable SampleTable() {
        KeyAssignTable table;
        for (int s = 0; s < SETTING_COUNT; ++s)
            for (int k = 0; k < SLOT_COUNT; ++k)
                table.setting[s].slot[k] = KeyAssign{int16_t(s - 1), int16_t(s * 37 + k * 3 - 20)};
        return table;
    }

    // A file with the given table and map as SaveConfig writes it.
    static Bytes GoodImage(const KeyAssignTable& table, const PlayerSettingMap& map) {
        uint8_t image[CONFIG_FILE_SIZE];
        EncodeConfigImage(table, map, image);
        return Bytes(image, image + CONFIG_FILE_SIZE);
    }

    Bytes SampleImage() const { return GoodImage(sampleTable, samplePlayers); }

    CInput input;
    CConfig config{&input};
    KeyAssignTable sampleTable = SampleTable();
    PlayerSettingMap samplePlayers{{4, 0, 8, -1, 9}}; // taken as stored, out of range too
};
