// What the stand-in's disk keeps when the power goes (platform/kernel/kernel_driver.h): the
// file functions report here what they change, and the cut undoes what was not yet on disk.
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/kernel/file_handles.h"

namespace platform {

// False, with ERROR_NOT_READY as the last error, while the power is off.
bool DiskReady();

// One call that may change the disk (CreateFile, WriteFile, FlushFileBuffers, MoveFileEx,
// DeleteFile, SetFileAttributes, A or W) has done its work; a cut scheduled after it comes now.
void FileSystemStepDone();

// One such call: `failure` while the power is off, else what `step` returns, the step then done.
template <typename Result, typename Step> Result AsDiskStep(Result failure, Step step) {
    if (!DiskReady())
        return failure;
    Result result = step();
    FileSystemStepDone();
    return result;
}

// Before a write through `file`: what its disk holds, unless that is remembered already.
void NoteUnflushedWrite(const OpenFile& file);

// After FlushFileBuffers: the file's data is on disk.
void NoteFlushed(const OpenFile& file);

// After an open truncated the file (its size is on disk at once).
void NoteTruncated(const OpenFile& file);

// A move the cut may undo: what the new name held before it (read before the rename), and
// the move, noted once the rename is done.
struct ReplacedFile {
    bool bExisted;
    std::string bytes;
    mode_t mode;
};
ReplacedFile ReadReplacedFile(const std::string& path);
void NoteUndoableMove(const std::string& from, const std::string& to, ReplacedFile replaced);

// After a move written through: it and every move before it are on disk.
void NoteMovesOnDisk();

} // namespace platform
