// LoadLibraryA, GetProcAddress and FreeLibrary over the libraries the stand-in holds: the
// XInput libraries (platform/xinput/).
#include <string>
#include <vector>

#include "platform/common/service_resets.h"
#include "platform/common/unsupported.h"
#include "platform/xinput/xinput_driver.h"
#include "platform/xinput/xinput_world.h"

namespace platform {
namespace {

constexpr int kLibraryCount = 3;

struct Loader {
    std::vector<std::string> requests;
    int references[kLibraryCount] = {};
};

Loader& TheLoader() {
    static Loader loader;
    return loader;
}

// One marker per library: its module handle.
char markers[kLibraryCount];

int LibraryOfHandle(HMODULE hModule) {
    for (int i = 0; i < kLibraryCount; ++i)
        if (hModule == reinterpret_cast<HMODULE>(&markers[i]) && TheLoader().references[i] > 0)
            return i;
    return -1;
}

} // namespace

void ResetLibraryLoader() {
    TheLoader() = Loader();
}

} // namespace platform

namespace platform::driver {

const std::vector<std::string>& LibraryLoadRequests() {
    return platform::TheLoader().requests;
}

} // namespace platform::driver

HMODULE WINAPI LoadLibraryA(LPCSTR lpLibFileName) {
    using namespace platform;
    if (lpLibFileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    TheLoader().requests.push_back(lpLibFileName);
    int library = xinput::XInputLibraryOfName(lpLibFileName);
    if (library < 0) {
        ReportUnsupported("LoadLibraryA", std::string("library ") + lpLibFileName);
        return nullptr;
    }
    if (!xinput::XInputLibraryPresent(library)) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    ++TheLoader().references[library];
    xinput::NoteXInputLibraryLoaded(1);
    return reinterpret_cast<HMODULE>(&markers[library]);
}

FARPROC WINAPI GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
    using namespace platform;
    if (LibraryOfHandle(hModule) < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    FARPROC proc = xinput::XInputExport(lpProcName);
    if (proc == nullptr)
        SetLastError(ERROR_PROC_NOT_FOUND);
    return proc;
}

BOOL WINAPI FreeLibrary(HMODULE hLibModule) {
    using namespace platform;
    int library = LibraryOfHandle(hLibModule);
    if (library < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    --TheLoader().references[library];
    xinput::NoteXInputLibraryLoaded(-1);
    return TRUE;
}
