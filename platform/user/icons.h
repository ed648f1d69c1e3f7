// Icons that LoadIconA has loaded from the program's resources.
#pragma once

#include "platform/platform.h"

namespace platform {

struct IconImage {
    int width;
    int height;
    int bitCount;
    const unsigned char* pBits; // the RT_ICON resource: a BITMAPINFOHEADER and the pixels
    DWORD size;
};

// Null for a handle that LoadIconA did not give out.
const IconImage* FindIcon(HICON hIcon);

} // namespace platform
