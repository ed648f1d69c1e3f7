// The process's open file handles: what each was opened for and how it shares its file.
#pragma once

#include <sys/types.h>

#include <cstddef>

#include "platform/platform.h"

namespace platform {

struct OpenFile {
    int fd;
    DWORD access;    // GENERIC_READ / GENERIC_WRITE as asked
    DWORD shareMode; // FILE_SHARE_* as given
    dev_t device;    // the file's identity, whatever name it was opened by
    ino_t inode;
};

HANDLE AddOpenFile(const OpenFile& file);

// The record of a handle this table gave out and that is still open, or null.
OpenFile* FindOpenFile(HANDLE hFile);

// Forgets the handle and closes its descriptor; false for a handle that is not open.
bool CloseOpenFile(HANDLE hFile);

// Whether a new open of the file with this access and share mode is compatible with every
// handle already open on it.
bool SharingAllowsOpen(dev_t device, ino_t inode, DWORD access, DWORD shareMode);

// Whether the file may be deleted: every handle open on it for reading or writing shares
// deletion.
bool SharingAllowsDelete(dev_t device, ino_t inode);

} // namespace platform
