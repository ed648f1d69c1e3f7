// The native program's module: the compiled resource image that its build embeds.
#pragma once

#include <cstddef>

#include "platform/platform.h"

namespace platform {

// Called once by the generated resource source of each program, before main().
bool RegisterProgramResources(const unsigned char* image, std::size_t size);

// One resource of the program's image, as FindResourceA finds it.
struct ResourceEntry {
    const unsigned char* data;
    DWORD size;
    WORD language;
};

// Looks a resource up by its integer type and name (MAKEINTRESOURCEA); null for a string.
const ResourceEntry* FindProgramResource(LPCSTR type, LPCSTR name);

// The program's own module instance (what GetModuleHandleA(NULL) returns).
HINSTANCE ProgramInstance();

} // namespace platform
