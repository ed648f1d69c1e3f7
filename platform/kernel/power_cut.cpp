// The disk the stand-in's files live on, as a lazy-writing file system keeps it: data reaches
// it at FlushFileBuffers, a move at MOVEFILE_WRITE_THROUGH; names and sizes at once.
#include "platform/kernel/power_cut.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <utility>
#include <vector>

#include "platform/common/driver_misuse.h"
#include "platform/common/service_resets.h"
#include "platform/kernel/kernel_driver.h"

namespace platform {
namespace {

// A file written since its data was last on disk, and what the disk holds of it.
struct UnflushedFile {
    int fd;            // a descriptor of its own, so the file is found under any name
    std::string bytes; // the contents on disk
};

struct PendingMove {
    std::string from, to;
    ReplacedFile replaced;
};

struct Disk {
    std::map<std::pair<dev_t, ino_t>, UnflushedFile> unflushed;
    std::vector<PendingMove> moves; // in the order made
    bool bPowerOff = false;
    std::size_t steps = 0;     // steps since the cut was scheduled
    std::size_t cutAfter = 0;  // 0: none scheduled
    bool bCutHappened = false; // since the last reset or RestorePower
};

Disk& TheDisk() {
    static Disk disk;
    return disk;
}

bool ReadAll(int fd, std::string& bytes) {
    bytes.clear();
    char buffer[4096];
    for (off_t offset = 0;;) {
        ssize_t n = pread(fd, buffer, sizeof buffer, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        bytes.append(buffer, std::size_t(n));
        offset += n;
    }
}

bool WriteAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        ssize_t n = pwrite(fd, bytes.data() + done, bytes.size() - done, off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

void Forget(Disk& disk) {
    for (auto& entry : disk.unflushed)
        close(entry.second.fd);
    disk.unflushed.clear();
    disk.moves.clear();
}

// The file as the disk has it: its size stays (the size is on disk at once), its bytes are
// those last flushed and zeros beyond them.
void LoseUnflushedData(UnflushedFile& file) {
    struct stat st;
    if (fstat(file.fd, &st) != 0)
        return;
    std::string onDisk = file.bytes;
    onDisk.resize(std::size_t(st.st_size), '\0');
    WriteAll(file.fd, onDisk);
}

// The new name back to the old, and the file it replaced back under the new name.
void Undo(const PendingMove& move) {
    if (rename(move.to.c_str(), move.from.c_str()) != 0 || !move.replaced.bExisted)
        return;
    int fd = open(move.to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, move.replaced.mode);
    if (fd < 0)
        return;
    WriteAll(fd, move.replaced.bytes);
    fchmod(fd, move.replaced.mode);
    close(fd);
}

void Cut(Disk& disk) {
    for (auto& entry : disk.unflushed)
        LoseUnflushedData(entry.second);
    for (auto move = disk.moves.rbegin(); move != disk.moves.rend(); ++move)
        Undo(*move);
    Forget(disk);
    disk.bPowerOff = true;
    disk.bCutHappened = true;
    disk.cutAfter = 0;
}

} // namespace

void ResetPowerCut() {
    Disk& disk = TheDisk();
    Forget(disk);
    disk.bPowerOff = false;
    disk.steps = 0;
    disk.cutAfter = 0;
    disk.bCutHappened = false;
}

bool DiskReady() {
    if (!TheDisk().bPowerOff)
        return true;
    SetLastError(ERROR_NOT_READY);
    return false;
}

void FileSystemStepDone() {
    Disk& disk = TheDisk();
    if (disk.bPowerOff || disk.cutAfter == 0)
        return;
    if (++disk.steps == disk.cutAfter)
        Cut(disk);
}

void NoteUnflushedWrite(const OpenFile& file) {
    Disk& disk = TheDisk();
    auto key = std::make_pair(file.device, file.inode);
    if (disk.unflushed.count(key) != 0)
        return;
    // Read through a descriptor of its own: the handle's may be open for writing only.
    std::string self = "/proc/self/fd/" + std::to_string(file.fd);
    int reader = open(self.c_str(), O_RDONLY | O_CLOEXEC);
    UnflushedFile unflushed{dup(file.fd), std::string()};
    if (reader < 0 || unflushed.fd < 0 || !ReadAll(reader, unflushed.bytes)) {
        // Unreadable: the cut cannot put its bytes back, so it leaves it as written.
        if (unflushed.fd >= 0)
            close(unflushed.fd);
        unflushed.fd = -1;
    }
    if (reader >= 0)
        close(reader);
    if (unflushed.fd >= 0)
        disk.unflushed[key] = std::move(unflushed);
}

void NoteFlushed(const OpenFile& file) {
    Disk& disk = TheDisk();
    auto found = disk.unflushed.find(std::make_pair(file.device, file.inode));
    if (found == disk.unflushed.end())
        return;
    close(found->second.fd);
    disk.unflushed.erase(found);
}

void NoteTruncated(const OpenFile& file) {
    auto found = TheDisk().unflushed.find(std::make_pair(file.device, file.inode));
    if (found != TheDisk().unflushed.end())
        found->second.bytes.clear();
}

ReplacedFile ReadReplacedFile(const std::string& path) {
    ReplacedFile replaced{false, std::string(), 0666};
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return replaced;
    replaced.mode = st.st_mode & 07777;
    auto unflushed = TheDisk().unflushed.find(std::make_pair(st.st_dev, st.st_ino));
    if (unflushed != TheDisk().unflushed.end()) {
        replaced.bExisted = true;
        replaced.bytes = unflushed->second.bytes;
        return replaced;
    }
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        replaced.bExisted = ReadAll(fd, replaced.bytes);
        close(fd);
    }
    return replaced;
}

void NoteUndoableMove(const std::string& from, const std::string& to, ReplacedFile replaced) {
    TheDisk().moves.push_back(PendingMove{from, to, std::move(replaced)});
}

void NoteMovesOnDisk() {
    TheDisk().moves.clear();
}

} // namespace platform

namespace platform::driver {

void CutPower() {
    if (TheDisk().bPowerOff)
        RejectDriverMisuse("power", "the power is off already");
    Cut(TheDisk());
}

void CutPowerAfterStep(int nth) {
    if (nth < 1) {
        RejectDriverMisuse("power", "step number " + std::to_string(nth) + "; the next step is 1");
    }
    Disk& disk = TheDisk();
    if (disk.bPowerOff)
        RejectDriverMisuse("power", "the power is off already");
    disk.steps = 0;
    disk.cutAfter = std::size_t(nth);
}

bool PowerWasCut() {
    return TheDisk().bCutHappened;
}

void RestorePower() {
    Disk& disk = TheDisk();
    disk.bPowerOff = false;
    disk.bCutHappened = false;
    disk.cutAfter = 0;
}

} // namespace platform::driver
