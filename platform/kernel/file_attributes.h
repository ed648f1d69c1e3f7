// The stand-in's form of the read-only attribute: no write permission for anyone. The stand-in
// checks the bits itself, since the kernel lets root write whatever they say.
#pragma once

#include <sys/types.h>

namespace platform {

inline bool IsReadOnlyMode(mode_t mode) {
    return (mode & 0222) == 0;
}

// The permissions `mode` becomes with the read-only attribute set or cleared (cleared, a file
// that nobody may write becomes writable by its owner).
inline mode_t WithReadOnly(mode_t mode, bool bReadOnly) {
    if (bReadOnly)
        return mode & ~mode_t(0222);
    return IsReadOnlyMode(mode) ? mode | 0200 : mode;
}

} // namespace platform
