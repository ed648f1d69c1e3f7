// libFuzzer target for loading config.sav. The first byte of an input chooses what happens
// to the read (nothing, a failed read, a short read, no memory for the buffer, the file held
// open elsewhere), the rest is the file. Every input goes through the inspection, the decoder
// and CConfig::LoadConfig, all held to what the file layout alone says: the magic text in
// bytes 0..13, the table right after the first zero byte, the map after the table.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>

#include "tests/common/heap_hooks.h"
#include "input/cinput.h"
#include "keyconfig/dialog/cconfig.h"
#include "keyconfig/saved/config_image.h"
#include "platform/kernel/kernel_driver.h"
#include "platform/user/user_driver.h"
#include "platform/common/platform_reset.h"

namespace {

enum ReadFault { NO_FAULT, READ_FAILS, READ_SHORT, NO_BUFFER, HELD_OPEN, FAULT_KINDS };

const char MAGIC[14] = {'R', '8', '_', 'C', 'O', 'N', 'F', 'I', 'G', '_', 'S', 'A', 'V', 'E'};
const std::size_t TABLE_SIZE = 9 * 8 * 4;
const std::size_t MAP_SIZE = 5;

// The first rule of the layout that the file breaks, and where its table starts when it
// breaks none.
struct Layout {
    ConfigImageVerdict verdict;
    std::size_t tableOffset;
};

Layout LayoutOf(const uint8_t* file, std::size_t size) {
    if (size < sizeof MAGIC || std::memcmp(file, MAGIC, sizeof MAGIC) != 0)
        return {CONFIG_IMAGE_WRONG_MAGIC, 0};
    std::size_t zero = sizeof MAGIC;
    while (zero < size && file[zero] != 0)
        ++zero;
    if (zero == size)
        return {CONFIG_IMAGE_NO_TERMINATOR, 0};
    if (size - (zero + 1) < TABLE_SIZE + MAP_SIZE)
        return {CONFIG_IMAGE_TOO_SHORT, 0};
    return {CONFIG_IMAGE_VALID, zero + 1};
}

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "config_load_fuzzer: %s\n", what);
        std::abort();
    }
}

bool Filled(const void* bytes, std::size_t size, uint8_t value) {
    for (std::size_t i = 0; i < size; ++i)
        if (static_cast<const uint8_t*>(bytes)[i] != value)
            return false;
    return true;
}

void CheckDecoder(const uint8_t* file, std::size_t size, const Layout& layout) {
    std::size_t tableOffset = 0;
    Require(InspectConfigImage(file, size, &tableOffset) == layout.verdict,
            "the inspection's verdict differs from the layout");
    Require(layout.verdict != CONFIG_IMAGE_VALID || tableOffset == layout.tableOffset,
            "the inspection's table offset");

    KeyAssignTable table;
    PlayerSettingMap map;
    std::memset(&table, 0xA5, sizeof table);
    std::memset(&map, 0x5A, sizeof map);
    bool bAccepted = DecodeConfigImage(file, size, &table, &map);
    Require(bAccepted == (layout.verdict == CONFIG_IMAGE_VALID),
            "the decoder's verdict differs from the layout");
    if (bAccepted) {
        Require(std::memcmp(&table, file + layout.tableOffset, TABLE_SIZE) == 0, "decoded table");
        Require(std::memcmp(&map, file + layout.tableOffset + TABLE_SIZE, MAP_SIZE) == 0,
                "decoded map");
    } else {
        Require(Filled(&table, sizeof table, 0xA5) && Filled(&map, sizeof map, 0x5A),
                "a rejection wrote into the outputs");
    }
}

bool FileExists() {
    std::ifstream in("config.sav", std::ios::binary);
    return in.good();
}

void CheckLoader(ReadFault fault, uint8_t amount, const uint8_t* file, std::size_t size,
                 const Layout& layout) {
    const std::size_t tableOffset = layout.tableOffset;
    platform::driver::ResetPlatform();
    std::ofstream("config.sav", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(file), std::streamsize(size));

    bool bReadFails = false;
    HANDLE hOther = INVALID_HANDLE_VALUE;
    switch (fault) {
    case READ_FAILS:
        platform::driver::FailNthRead(1);
        bReadFails = true;
        break;
    case READ_SHORT: {
        DWORD missing = DWORD(amount % 8) + 1;
        platform::driver::ShortNthRead(1, size > missing ? DWORD(size) - missing : 0);
        bReadFails = size > 0;
        break;
    }
    case NO_BUFFER:
        heap_hooks::FailNthNewOfSize(size);
        bReadFails = true;
        break;
    case HELD_OPEN:
        hOther = CreateFileA("config.sav", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        Require(hOther != INVALID_HANDLE_VALUE, "the other handle could not be opened");
        break;
    default:
        break;
    }

    CInput input;
    CConfig config(&input);
    std::memset(&config.workingTable, 0xA5, sizeof config.workingTable);
    std::memset(&config.committedTable, 0x3C, sizeof config.committedTable);
    std::memset(&config.playerMap, 0x5A, sizeof config.playerMap);
    bool bLoaded = config.LoadConfig();
    heap_hooks::ClearNewFailure();

    const auto& boxes = platform::driver::MessageBoxesShown();
    Require(Filled(&config.committedTable, sizeof config.committedTable, 0x3C),
            "the load reached the committed table");
    if (fault == HELD_OPEN) {
        Require(bLoaded && boxes.empty() && FileExists(), "a file held elsewhere is not read");
        Require(Filled(&config.workingTable, sizeof config.workingTable, 0xA5),
                "a file held elsewhere changed the table");
        CloseHandle(hOther);
    } else if (bReadFails || tableOffset == 0) {
        Require(!bLoaded, "a bad file loaded");
        Require(boxes.size() == 1, "a bad file gives one warning");
        const char* pszExpected = bReadFails ? "セーブファイルの読み込みに失敗しました。"
                                             : "予期しないファイル形式です。";
        Require(boxes[0].text == pszExpected, "the warning's text");
        Require(boxes[0].owner == nullptr && boxes[0].captionIsNull &&
                    boxes[0].type == UINT(MB_ICONWARNING),
                "the warning's owner, caption and icon");
        Require(!FileExists(), "a bad file is deleted");
        Require(Filled(&config.workingTable, sizeof config.workingTable, 0xA5) &&
                    Filled(&config.playerMap, sizeof config.playerMap, 0x5A),
                "a bad file changed the model");
    } else {
        Require(bLoaded && boxes.empty() && FileExists(), "a good file loads quietly and stays");
        Require(std::memcmp(&config.workingTable, file + tableOffset, TABLE_SIZE) == 0,
                "loaded table");
        Require(std::memcmp(&config.playerMap, file + tableOffset + TABLE_SIZE, MAP_SIZE) == 0,
                "loaded map");
    }
    Require(platform::driver::OpenFileHandleCount() == 0, "a handle was left open");
    std::remove("config.sav");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    ReadFault fault = ReadFault(data[0] % FAULT_KINDS);
    uint8_t amount = uint8_t(data[0] / FAULT_KINDS);
    const uint8_t* file = data + 1;
    std::size_t fileSize = size - 1;
    Layout layout = LayoutOf(file, fileSize);
    CheckDecoder(file, fileSize, layout);
    CheckLoader(fault, amount, file, fileSize, layout);
    return 0;
}
