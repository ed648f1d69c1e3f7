// A game's own definitions of names that the component once exported and keeps local now:
// the same signatures, so a global one in the library would clash with them or replace them.
// Each records that it ran; the component must never call them.
#include <windows.h>
#include <dinput.h>

#include <cstddef>
#include <cstdint>

#include "keyconfig/key_assign.h"
#include "keyconfig/load_key_config.h"
#include "own_names.h"

int ownNameCalls = 0;

int PadEnumList[3] = {11, 22, 33};

BOOL CALLBACK EnumPadCallback(LPCDIDEVICEINSTANCEA, LPVOID) {
    ++ownNameCalls;
    return DIENUM_STOP;
}

void ReleasePadEnumList() {
    ++ownNameCalls;
}

void ClearPadEnumList() {
    ++ownNameCalls;
}

void EncodeConfigImage(const KeyAssignTable&, const PlayerSettingMap&, uint8_t (&image)[308]) {
    ++ownNameCalls;
    image[0] = 0;
}

int InspectConfigImage(const uint8_t*, std::size_t, std::size_t*) {
    ++ownNameCalls;
    return 1;
}

bool DecodeConfigImage(const uint8_t*, std::size_t, KeyAssignTable*, PlayerSettingMap*) {
    ++ownNameCalls;
    return false;
}

void FillDefaultTable(KeyAssignTable*) {
    ++ownNameCalls;
}

void FillDefaultPlayerMap(PlayerSettingMap*) {
    ++ownNameCalls;
}

KeyConfigLoad ReadSavedConfig(KeyAssignTable*, PlayerSettingMap*) {
    ++ownNameCalls;
    return KeyConfigLoad{KEYCONFIG_NO_FILE, CONFIG_IMAGE_VALID, nullptr};
}
