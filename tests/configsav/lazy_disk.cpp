// A disk that writes lazily, as Linux file systems do, put under the real configsav with
// LD_PRELOAD: the data of a file reaches the disk at its fsync, a rename when a folder is
// synced after it. With LAZY_DISK_CUT_AFTER=N the power goes after the Nth step (one write,
// fsync or rename of a file the program opened itself): each file written since its last
// fsync gets back the bytes it had then, zeros beyond them at its size, renames not synced
// are undone, later ones first, and the program ends at once with exit code 75.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int CUT_EXIT_CODE = 75;

struct Unflushed {
    int fd;            // a descriptor of its own, so the file is found under any name
    std::string bytes; // what the disk holds of it
};

struct PendingRename {
    std::string from, to;
    bool bReplaced; // `to` was a file, with these bytes and mode
    std::string bytes;
    mode_t mode;
};

struct Disk {
    std::map<std::pair<dev_t, ino_t>, Unflushed> unflushed;
    std::vector<PendingRename> renames;
    long steps = 0;
    long cutAfter = 0; // 0: never
};

Disk& TheDisk() {
    static Disk disk = [] {
        Disk d;
        if (const char* n = std::getenv("LAZY_DISK_CUT_AFTER"))
            d.cutAfter = std::strtol(n, nullptr, 10);
        return d;
    }();
    return disk;
}

template <typename Function> Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool ReadAll(int fd, std::string& bytes) {
    char buffer[4096];
    for (off_t offset = 0;;) {
        ssize_t n = pread(fd, buffer, sizeof buffer, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0;
        bytes.append(buffer, std::size_t(n));
        offset += n;
    }
}

void WriteAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        ssize_t n = pwrite(fd, bytes.data() + done, bytes.size() - done, off_t(done));
        if (n <= 0 && errno != EINTR)
            return;
        if (n > 0)
            done += std::size_t(n);
    }
}

bool ReadFile(const std::string& path, std::string& bytes) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool bRead = ReadAll(fd, bytes);
    close(fd);
    return bRead;
}

// A file the program opened itself (not its standard streams).
bool IsOwnFile(int fd, struct stat& st) {
    return fd > 2 && fstat(fd, &st) == 0 && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode));
}

[[noreturn]] void Cut(Disk& disk) {
    for (auto& entry : disk.unflushed) {
        struct stat st;
        if (fstat(entry.second.fd, &st) != 0)
            continue;
        std::string onDisk = entry.second.bytes;
        onDisk.resize(std::size_t(st.st_size), '\0');
        WriteAll(entry.second.fd, onDisk);
    }
    for (auto rename = disk.renames.rbegin(); rename != disk.renames.rend(); ++rename) {
        if (Next<int (*)(const char*, const char*)>("rename")(rename->to.c_str(),
                                                              rename->from.c_str()) != 0 ||
            !rename->bReplaced)
            continue;
        int fd = open(rename->to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, rename->mode);
        if (fd >= 0) {
            WriteAll(fd, rename->bytes);
            close(fd);
        }
    }
    std::fprintf(stderr, "lazy disk: the power is cut after step %ld\n", disk.steps);
    _exit(CUT_EXIT_CODE);
}

void StepDone() {
    Disk& disk = TheDisk();
    if (disk.cutAfter > 0 && ++disk.steps == disk.cutAfter)
        Cut(disk);
}

} // namespace

extern "C" ssize_t write(int fd, const void* buffer, size_t count) {
    static auto realWrite = Next<ssize_t (*)(int, const void*, size_t)>("write");
    struct stat st;
    if (!IsOwnFile(fd, st) || !S_ISREG(st.st_mode))
        return realWrite(fd, buffer, count);
    Disk& disk = TheDisk();
    auto key = std::make_pair(st.st_dev, st.st_ino);
    if (disk.unflushed.count(key) == 0) {
        Unflushed file{dup(fd), std::string()};
        if (file.fd >= 0 && ReadFile("/proc/self/fd/" + std::to_string(fd), file.bytes))
            disk.unflushed[key] = std::move(file);
    }
    ssize_t done = realWrite(fd, buffer, count);
    int savedErrno = errno;
    StepDone();
    errno = savedErrno;
    return done;
}

extern "C" int fsync(int fd) {
    static auto realFsync = Next<int (*)(int)>("fsync");
    struct stat st;
    if (!IsOwnFile(fd, st))
        return realFsync(fd);
    int result = realFsync(fd);
    int savedErrno = errno;
    Disk& disk = TheDisk();
    if (result == 0 && S_ISDIR(st.st_mode)) {
        disk.renames.clear(); // a synced folder: the renames before it are on disk
    } else if (result == 0) {
        auto found = disk.unflushed.find(std::make_pair(st.st_dev, st.st_ino));
        if (found != disk.unflushed.end()) {
            close(found->second.fd);
            disk.unflushed.erase(found);
        }
    }
    StepDone();
    errno = savedErrno;
    return result;
}

extern "C" int rename(const char* from, const char* to) {
    static auto realRename = Next<int (*)(const char*, const char*)>("rename");
    PendingRename pending{from, to, false, std::string(), 0666};
    struct stat st;
    if (stat(to, &st) == 0 && S_ISREG(st.st_mode)) {
        pending.mode = st.st_mode & 07777;
        auto found = TheDisk().unflushed.find(std::make_pair(st.st_dev, st.st_ino));
        if (found != TheDisk().unflushed.end()) {
            pending.bReplaced = true;
            pending.bytes = found->second.bytes;
        } else {
            pending.bReplaced = ReadFile(to, pending.bytes);
        }
    }
    int result = realRename(from, to);
    int savedErrno = errno;
    if (result == 0)
        TheDisk().renames.push_back(std::move(pending));
    StepDone();
    errno = savedErrno;
    return result;
}
