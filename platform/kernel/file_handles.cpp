#include "platform/kernel/file_handles.h"

#include <unistd.h>

#include <map>

#include "platform/kernel/kernel_driver.h"
#include "platform/common/service_resets.h"

namespace platform {
namespace {

// Handles are multiples of 4 like kernel handles and are never reused within one run, so a
// stale handle cannot reach another file.
constexpr ULONG_PTR FirstHandle = 0x1000;

struct HandleTable {
    std::map<ULONG_PTR, OpenFile> files;
    ULONG_PTR nextHandle = FirstHandle;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

bool SameFile(const OpenFile& file, dev_t device, ino_t inode) {
    return file.device == device && file.inode == inode;
}

} // namespace

// Closes what a test left open.
void ResetOpenFiles() {
    HandleTable& table = Table();
    for (auto& entry : table.files)
        close(entry.second.fd);
    table.files.clear();
}

HANDLE AddOpenFile(const OpenFile& file) {
    HandleTable& table = Table();
    ULONG_PTR value = table.nextHandle;
    table.nextHandle += 4;
    table.files[value] = file;
    return reinterpret_cast<HANDLE>(value);
}

OpenFile* FindOpenFile(HANDLE hFile) {
    auto found = Table().files.find(reinterpret_cast<ULONG_PTR>(hFile));
    return found == Table().files.end() ? nullptr : &found->second;
}

bool CloseOpenFile(HANDLE hFile) {
    auto found = Table().files.find(reinterpret_cast<ULONG_PTR>(hFile));
    if (found == Table().files.end())
        return false;
    close(found->second.fd);
    Table().files.erase(found);
    return true;
}

bool SharingAllowsOpen(dev_t device, ino_t inode, DWORD access, DWORD shareMode) {
    for (const auto& entry : Table().files) {
        const OpenFile& open = entry.second;
        if (!SameFile(open, device, inode))
            continue;
        if ((access & GENERIC_READ) && !(open.shareMode & FILE_SHARE_READ))
            return false;
        if ((access & GENERIC_WRITE) && !(open.shareMode & FILE_SHARE_WRITE))
            return false;
        if ((open.access & GENERIC_READ) && !(shareMode & FILE_SHARE_READ))
            return false;
        if ((open.access & GENERIC_WRITE) && !(shareMode & FILE_SHARE_WRITE))
            return false;
    }
    return true;
}

bool SharingAllowsDelete(dev_t device, ino_t inode) {
    for (const auto& entry : Table().files) {
        const OpenFile& open = entry.second;
        if (SameFile(open, device, inode) && (open.access & (GENERIC_READ | GENERIC_WRITE)) &&
            !(open.shareMode & FILE_SHARE_DELETE))
            return false;
    }
    return true;
}

} // namespace platform

namespace platform::driver {

std::size_t OpenFileHandleCount() {
    return Table().files.size();
}

} // namespace platform::driver
