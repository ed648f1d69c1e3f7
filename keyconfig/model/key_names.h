// The names the labels give keyboard keys, by DirectInput scan code.
#pragma once

#include <cstdint>

// Writes the name of a scan code, or "UNDEF" for KEYASSIGN_UNDEF, with its zero into pszName
// (at least 13 bytes); leaves pszName untouched for a code without a name.
void GetKeyName(int32_t code, char* pszName);
