// libFuzzer target for config.pad. Every input is parsed; a text that parses must hold at
// most 16 pads at ascending indexes 0..32766 and read back the same once written again. The
// remap then moves a table's bindings to pads present now (some of those the text names, in
// another order, one replugged, one new) and may only give pad indexes in the 16-bit device
// range: a present pad's, a free one past them, or the binding's own when the text does not
// name it. Last, the dialog's load runs with the input as config.pad beside a valid
// config.sav: no message box, config.sav kept, nothing left open.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "app/app_state.h"
#include "input/cinput.h"
#include "keyconfig/dialog/cconfig.h"
#include "keyconfig/saved/config_image.h"
#include "keyconfig/pad_identity.h"
#include "keyconfig/pads/pad_identity_text.h"
#include "keyconfig/pads/pad_remap.h"
#include "platform/dinput/dinput_driver.h"
#include "platform/kernel/kernel_driver.h"
#include "platform/common/platform_reset.h"
#include "platform/user/user_driver.h"
#include "keyconfig/pads/pad_identity_list.h"

namespace {

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "pad_identity_fuzzer: %s\n", what);
        std::abort();
    }
}

bool Terminated(const char (&name)[MAX_PATH]) {
    return std::memchr(name, 0, MAX_PATH) != nullptr;
}

bool SameGuid(const GUID& a, const GUID& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void CheckList(const PadIdentityList& list) {
    Require(list.count <= MAX_TRACKED_PADS, "more than 16 pads");
    for (uint32_t i = 0; i < list.count; ++i) {
        Require(list.entry[i].index >= 0, "a negative pad index");
        Require(i == 0 || list.entry[i].index > list.entry[i - 1].index, "indexes not ascending");
        Require(Terminated(list.entry[i].identity.szProductName) &&
                    Terminated(list.entry[i].identity.szInstanceName),
                "a name without its zero");
    }
}

void CheckRoundTrip(const PadIdentityList& list) {
    static char text[PAD_TEXT_MAX_SIZE];
    std::size_t length = FormatPadIdentityText(list, 0x1234ABCD, text);
    PadIdentityList again;
    uint32_t fingerprint = 0;
    PadTextProblem problem;
    Require(ParsePadIdentityText(reinterpret_cast<const uint8_t*>(text), length, &again,
                                 &fingerprint, &problem),
            "a written list does not parse");
    Require(fingerprint == 0x1234ABCD, "the fingerprint changed");
    Require(again.count == list.count, "a written list reads back another count");
    for (uint32_t i = 0; i < list.count; ++i) {
        const PadIdentity& a = list.entry[i].identity;
        const PadIdentity& b = again.entry[i].identity;
        Require(again.entry[i].index == list.entry[i].index, "an index changed");
        Require(SameGuid(a.instanceGuid, b.instanceGuid) && SameGuid(a.productGuid, b.productGuid),
                "a GUID changed");
        Require(SameName(a.szProductName, b.szProductName) &&
                    SameName(a.szInstanceName, b.szInstanceName),
                "a name changed");
    }
}

// Pads present now: the text's first three in reverse order, the middle one replugged
// (a new instance GUID), and a pad it does not name.
PadIdentityList PresentFor(const PadIdentityList& remembered) {
    PadIdentityList present;
    present.count = 0;
    uint32_t named = remembered.count < 3 ? remembered.count : 3;
    for (uint32_t i = 0; i < named; ++i) {
        PadIdentityEntry& entry = present.entry[present.count];
        entry.index = int16_t(present.count);
        entry.identity = remembered.entry[named - 1 - i].identity;
        if (i == 1)
            entry.identity.instanceGuid.Data1 ^= 0x5A5A5A5A;
        ++present.count;
    }
    PadIdentityEntry& stranger = present.entry[present.count];
    stranger = PadIdentityEntry{int16_t(present.count), false, PadIdentity{}};
    std::strcpy(stranger.identity.szProductName, "Stranger");
    ++present.count;
    return present;
}

// Bindings on every kind of device: keyboard, unassigned, pads 0..39, the extremes.
KeyAssignTable SampleTable() {
    KeyAssignTable table;
    int n = 0;
    for (KeySetting& setting : table.setting)
        for (KeyAssign& assign : setting.slot) {
            int16_t device = n < 40   ? int16_t(n)
                             : n < 50 ? KEYASSIGN_KEYBOARD
                             : n < 60 ? KEYASSIGN_UNDEF
                             : n % 2  ? int16_t(32767)
                                      : int16_t(-32768);
            assign = KeyAssign{device, int16_t(n++)};
        }
    return table;
}

void CheckRemap(const PadIdentityList& remembered) {
    PadIdentityList present = PresentFor(remembered);
    const KeyAssignTable before = SampleTable();
    KeyAssignTable table = before;
    PadIdentityList tablePads;
    RemapTablePads(remembered, present, &table, &tablePads);
    CheckList(tablePads);
    // Into the present list itself: the same table and the same list.
    KeyAssignTable inPlaceTable = before;
    PadIdentityList inPlace = present;
    RemapTablePads(remembered, inPlace, &inPlaceTable, &inPlace);
    Require(std::memcmp(&inPlaceTable, &table, sizeof table) == 0, "in place: another table");
    Require(inPlace.count == tablePads.count, "in place: another count");
    for (uint32_t i = 0; i < inPlace.count; ++i)
        Require(inPlace.entry[i].index == tablePads.entry[i].index &&
                    std::memcmp(&inPlace.entry[i].identity, &tablePads.entry[i].identity,
                                sizeof(PadIdentity)) == 0,
                "in place: another entry");
    for (int s = 0; s < SETTING_COUNT; ++s) {
        for (int k = 0; k < SLOT_COUNT; ++k) {
            const KeyAssign& was = before.setting[s].slot[k];
            const KeyAssign& now = table.setting[s].slot[k];
            Require(now.code == was.code, "a code changed");
            if (was.device < 0 || !ListNamesIndex(remembered, was.device)) {
                Require(now.device == was.device, "a binding the text does not name moved");
                continue;
            }
            // A present pad, or a free index past them: past 16 + 72 at the most.
            Require(now.device >= 0 && now.device <= int(present.count) +
                                                         SETTING_COUNT * SLOT_COUNT +
                                                         MAX_TRACKED_PADS,
                    "a remembered pad went beyond the pads and the table");
        }
    }
}

// The input as config.pad; one that parses is written again with config.sav's fingerprint,
// so that the load applies it.
void CheckLoad(const uint8_t* data, std::size_t size, const PadIdentityList* pParsed) {
    platform::driver::ResetPlatform();
    KeyAssignTable table = SampleTable();
    PlayerSettingMap map = {{0, 1, 2, 3, 4}};
    static char text[PAD_TEXT_MAX_SIZE];
    if (pParsed != nullptr) {
        size = FormatPadIdentityText(*pParsed, ConfigFingerprint(table, map), text);
        data = reinterpret_cast<const uint8_t*>(text);
    }
    std::ofstream("config.pad", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    uint8_t image[CONFIG_FILE_SIZE];
    EncodeConfigImage(table, map, image);
    std::ofstream("config.sav", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(image), sizeof image);
    platform::driver::AddPad();
    platform::driver::AddPad();

    {
        AppState.hInstance = GetModuleHandleA(nullptr);
        CInput input;
        Require(input.Create(nullptr) && input.GetPadCount() == 2, "the pads were not created");
        UsePadIdentityFile(&input);
        CConfig config(&input);
        Require(config.LoadConfig(), "the load failed");
        CheckList(config.tablePads);
        for (int s = 0; s < SETTING_COUNT; ++s) {
            for (int k = 0; k < SLOT_COUNT; ++k) {
                int16_t was = table.setting[s].slot[k].device;
                int16_t now = config.workingTable.setting[s].slot[k].device;
                Require(was < 0 ? now == was : now >= 0, "a load moved a binding off the pads");
            }
        }
        UsePadIdentityFile(nullptr);
    }
    Require(platform::driver::MessageBoxesShown().empty(), "config.pad showed a message box");
    Require(platform::driver::OpenFileHandleCount() == 0, "a handle was left open");
    Require(std::ifstream("config.sav").good(), "config.sav was deleted");
    std::remove("config.pad");
    std::remove("config.sav");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PadIdentityList list;
    uint32_t fingerprint = 0;
    PadTextProblem problem;
    bool bParsed = ParsePadIdentityText(data, size, &list, &fingerprint, &problem);
    if (bParsed) {
        CheckList(list);
        CheckRoundTrip(list);
        CheckRemap(list);
    } else {
        Require(problem.error != PAD_TEXT_PARSED, "a refusal without its reason");
    }
    CheckLoad(data, size, bParsed ? &list : nullptr);
    return 0;
}
