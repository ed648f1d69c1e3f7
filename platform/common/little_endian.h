// Little-endian numbers, as resource data stores them (the program's resource image, icons,
// dialog templates) and as UTF-16LE text comes from iconv. The caller has checked that the
// bytes are there.
#pragma once

#include "platform/platform.h"

namespace platform {

inline WORD ReadLittleWord(const unsigned char* p) {
    return WORD(p[0] | (p[1] << 8));
}

inline DWORD ReadLittleDword(const unsigned char* p) {
    return DWORD(ReadLittleWord(p)) | (DWORD(ReadLittleWord(p + 2)) << 16);
}

} // namespace platform
