// LoadIconA from the compiled RT_GROUP_ICON and RT_ICON resources. The image of the
// standard size (32 × 32) with the most colours is taken; loading the same icon again gives
// the same handle.
#include "platform/common/unsupported.h"
#include "platform/user/icons.h"

#include <cstdio>
#include <deque>
#include <map>

#include "platform/common/little_endian.h"
#include "platform/common/service_resets.h"

namespace platform {
namespace {

std::deque<IconImage> icons;
std::map<HRSRC, HICON> loaded;

const unsigned char* ResourceData(HMODULE hModule, HRSRC hResource) {
    return static_cast<const unsigned char*>(LockResource(LoadResource(hModule, hResource)));
}

} // namespace

void ResetIcons() {
    icons.clear();
    loaded.clear();
}

const IconImage* FindIcon(HICON hIcon) {
    for (const IconImage& icon : icons)
        if (reinterpret_cast<HICON>(const_cast<IconImage*>(&icon)) == hIcon)
            return &icon;
    return nullptr;
}

} // namespace platform

HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName) {
    if (hInstance == nullptr) {
        platform::ReportUnsupported("LoadIconA", "a system icon");
        return nullptr;
    }
    HRSRC hGroup = FindResourceA(hInstance, lpIconName, RT_GROUP_ICON);
    if (hGroup == nullptr)
        return nullptr;
    auto found = platform::loaded.find(hGroup);
    if (found != platform::loaded.end())
        return found->second;

    // GRPICONDIR: reserved, type 1, count; then 14-byte entries that end in the RT_ICON id.
    const unsigned char* dir = platform::ResourceData(hInstance, hGroup);
    DWORD dirSize = SizeofResource(hInstance, hGroup);
    WORD count = dirSize >= 6 ? platform::ReadLittleWord(dir + 4) : 0;
    int best = -1, bestBits = -1;
    for (int i = 0; i < count && 6 + 14 * (i + 1) <= int(dirSize); ++i) {
        const unsigned char* entry = dir + 6 + 14 * i;
        int bits = platform::ReadLittleWord(entry + 6);
        bool standardSize = entry[0] == 32 && entry[1] == 32;
        if (best < 0 || (standardSize && bits > bestBits)) {
            best = i;
            bestBits = standardSize ? bits : -1;
        }
    }
    if (best < 0) {
        std::fprintf(stderr, "platform: LoadIconA: the icon group holds no image\n");
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    const unsigned char* entry = dir + 6 + 14 * best;
    WORD imageId = platform::ReadLittleWord(entry + 12);
    HRSRC hImage = FindResourceA(hInstance, MAKEINTRESOURCEA(imageId), RT_ICON);
    if (hImage == nullptr) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    const unsigned char* bits = platform::ResourceData(hInstance, hImage);
    DWORD size = SizeofResource(hInstance, hImage);
    // A BITMAPINFOHEADER whose height counts the colour and the mask rows.
    if (size < 40 || platform::ReadLittleDword(bits) != 40) {
        platform::ReportUnsupported("LoadIconA", "an icon image other than a bitmap");
        return nullptr;
    }
    int width = int(platform::ReadLittleDword(bits + 4));
    int height = int(platform::ReadLittleDword(bits + 8)) / 2;
    int bitCount = platform::ReadLittleWord(bits + 14);
    platform::icons.push_back({width, height, bitCount, bits, size});
    HICON hIcon = reinterpret_cast<HICON>(&platform::icons.back());
    platform::loaded[hGroup] = hIcon;
    return hIcon;
}
