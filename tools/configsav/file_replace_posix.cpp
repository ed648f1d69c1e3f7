// A temporary file from mkstemp in the same folder, synced, then renamed over the target, and
// the folder synced so that the new name is on disk too (as MOVEFILE_WRITE_THROUGH does).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tools/configsav/file_replace.h"

namespace {

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += std::size_t(written);
    }
    return true;
}

// The mode a new file gets, or the mode of the file it replaces.
mode_t ModeFor(const std::string& path) {
    struct stat existing;
    if (stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

bool ReplaceFileContents(const std::string& path, const std::vector<uint8_t>& bytes,
                         std::string* pError) {
    struct stat existing;
    if (stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        *pError = "not a plain file";
        return false;
    }
    std::string temporary = FolderOf(path) + "/.configsav-XXXXXX";
    int fd = mkstemp(&temporary[0]);
    if (fd < 0) {
        *pError = std::strerror(errno);
        return false;
    }
    bool bDone = fchmod(fd, ModeFor(path)) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
    int savedErrno = errno;
    if (close(fd) != 0 && bDone) {
        bDone = false;
        savedErrno = errno;
    }
    if (bDone && rename(temporary.c_str(), path.c_str()) != 0) {
        bDone = false;
        savedErrno = errno;
    }
    if (!bDone) {
        unlink(temporary.c_str());
        *pError = std::strerror(savedErrno);
        return false;
    }
    // The new name on disk: a folder that cannot be synced leaves the old file or the new one
    // after a crash, never a damaged one, so it does not fail the write.
    int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}
