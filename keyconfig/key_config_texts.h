// The texts a game's own rebinding screen shows, in the dialog's language: Shift-JIS bytes,
// as every text of the component (show them through MultiByteToWideChar with code page 932).
#pragma once

#include "key_conflicts.h"
#include "load_key_config.h"
#include "save_key_config.h"

// Room for any sentence DescribeKeyConflict writes, with its zero.
constexpr int KEY_CONFLICT_TEXT_SIZE = 160;

// The name of slot 0..7 (KeySlot): "上" .. "ボタン４", "Up" .. "Button 4"; "" for any other.
const char* KeySlotName(int slot);

// A sentence for what LoadKeyConfig found ("" for a null pointer).
const char* KeyConfigLoadText(const KeyConfigLoad* pLoad);

// A sentence for what SaveKeyConfig did ("" for a null pointer).
const char* KeyConfigSaveText(const KeyConfigSave* pSave);

// One conflict of FindKeyConflicts as a warning, its input named by its label and its slots
// by KeySlotName (the first slot of each mask). Writes at most `size` bytes, always with a
// zero (cut short at a whole character when the buffer is smaller than
// KEY_CONFLICT_TEXT_SIZE). Allocates nothing. False, and nothing written, for a null pointer
// or a size below 1.
bool DescribeKeyConflict(const KeyConflict* pConflict, char* pszText, int size);
