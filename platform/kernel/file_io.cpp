// Reading, writing and flushing open files: ReadFile, WriteFile, FlushFileBuffers, GetFileSize.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/platform.h"
#include "platform/kernel/file_faults.h"
#include "platform/kernel/file_handles.h"
#include "platform/kernel/posix_errors.h"
#include "platform/kernel/power_cut.h"
#include "platform/common/unsupported.h"

namespace {

// The open file behind hFile if it was opened with `access`; sets the last error otherwise.
platform::OpenFile* FileFor(HANDLE hFile, DWORD access) {
    platform::OpenFile* file = platform::FindOpenFile(hFile);
    if (file == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (!(file->access & access)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    return file;
}

// Moves up to `bytes` bytes through the descriptor, retrying partial transfers; read stops
// early at the end of the file. Returns false with errno set on an error.
template <typename Transfer, typename Buffer>
bool TransferAll(Transfer transfer, int fd, Buffer* buffer, DWORD bytes, DWORD& done) {
    done = 0;
    while (done < bytes) {
        ssize_t n = transfer(fd, buffer + done, bytes - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        done += DWORD(n);
    }
    return true;
}

BOOL Failed(LPDWORD lpDone, DWORD error) {
    if (lpDone != nullptr)
        *lpDone = 0;
    SetLastError(error);
    return FALSE;
}

} // namespace

BOOL WINAPI ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead,
                     LPDWORD lpNumberOfBytesRead, void* lpOverlapped) {
    if (lpOverlapped != nullptr) {
        platform::ReportUnsupported("ReadFile", "overlapped I/O");
        return FALSE;
    }
    if (!platform::DiskReady())
        return Failed(lpNumberOfBytesRead, GetLastError());
    platform::FileFault fault{};
    bool bFaulted =
        platform::TakeFileFault(platform::FileOperation::Read, nNumberOfBytesToRead, fault);
    platform::OpenFile* file = FileFor(hFile, GENERIC_READ);
    if (file == nullptr)
        return Failed(lpNumberOfBytesRead, GetLastError());
    if (bFaulted && fault.bFail)
        return Failed(lpNumberOfBytesRead, fault.error);
    DWORD bytes = bFaulted ? std::min(fault.bytesDone, nNumberOfBytesToRead) : nNumberOfBytesToRead;
    DWORD done = 0;
    auto readSome = [](int fd, char* p, DWORD n) { return read(fd, p, n); };
    if (!TransferAll(readSome, file->fd, static_cast<char*>(lpBuffer), bytes, done))
        return Failed(lpNumberOfBytesRead, platform::Win32ErrorFromErrno(errno, ""));
    if (lpNumberOfBytesRead != nullptr)
        *lpNumberOfBytesRead = done;
    return TRUE;
}

namespace {

BOOL WriteNow(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite,
              LPDWORD lpNumberOfBytesWritten) {
    if (DWORD delay = platform::WriteDelay())
        std::this_thread::sleep_for(std::chrono::milliseconds(delay)); // a slow disk
    platform::FileFault fault{};
    bool bFaulted =
        platform::TakeFileFault(platform::FileOperation::Write, nNumberOfBytesToWrite, fault);
    platform::OpenFile* file = FileFor(hFile, GENERIC_WRITE);
    if (file == nullptr)
        return Failed(lpNumberOfBytesWritten, GetLastError());
    if (bFaulted && fault.bFail)
        return Failed(lpNumberOfBytesWritten, fault.error);
    DWORD bytes =
        bFaulted ? std::min(fault.bytesDone, nNumberOfBytesToWrite) : nNumberOfBytesToWrite;
    if (bytes > 0)
        platform::NoteUnflushedWrite(*file);
    DWORD done = 0;
    auto writeSome = [](int fd, const char* p, DWORD n) { return write(fd, p, n); };
    if (!TransferAll(writeSome, file->fd, static_cast<const char*>(lpBuffer), bytes, done))
        return Failed(lpNumberOfBytesWritten, platform::Win32ErrorFromErrno(errno, ""));
    if (lpNumberOfBytesWritten != nullptr)
        *lpNumberOfBytesWritten = done;
    return TRUE;
}

BOOL FlushNow(HANDLE hFile) {
    platform::FileFault fault{};
    bool bFaulted = platform::TakeFileFault(platform::FileOperation::Flush, 0, fault);
    platform::OpenFile* file = FileFor(hFile, GENERIC_WRITE);
    if (file == nullptr)
        return FALSE;
    if (bFaulted && fault.bFail) {
        SetLastError(fault.error);
        return FALSE;
    }
    if (fsync(file->fd) != 0) {
        SetLastError(platform::Win32ErrorFromErrno(errno, ""));
        return FALSE;
    }
    platform::NoteFlushed(*file);
    return TRUE;
}

} // namespace

BOOL WINAPI WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite,
                      LPDWORD lpNumberOfBytesWritten, void* lpOverlapped) {
    if (lpOverlapped != nullptr) {
        platform::ReportUnsupported("WriteFile", "overlapped I/O");
        return FALSE;
    }
    if (!platform::DiskReady())
        return Failed(lpNumberOfBytesWritten, GetLastError());
    BOOL bDone = WriteNow(hFile, lpBuffer, nNumberOfBytesToWrite, lpNumberOfBytesWritten);
    platform::FileSystemStepDone();
    return bDone;
}

// The handle must be open for writing, as on Windows.
BOOL WINAPI FlushFileBuffers(HANDLE hFile) {
    return platform::AsDiskStep(FALSE, [&] { return FlushNow(hFile); });
}

DWORD WINAPI GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh) {
    if (!platform::DiskReady())
        return INVALID_FILE_SIZE;
    platform::OpenFile* file = platform::FindOpenFile(hFile);
    if (file == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return INVALID_FILE_SIZE;
    }
    struct stat st;
    if (fstat(file->fd, &st) != 0) {
        SetLastError(platform::Win32ErrorFromErrno(errno, ""));
        return INVALID_FILE_SIZE;
    }
    unsigned long long size = static_cast<unsigned long long>(st.st_size);
    if (lpFileSizeHigh != nullptr)
        *lpFileSizeHigh = DWORD(size >> 32);
    // A size whose low part is INVALID_FILE_SIZE is told from a failure by the last error.
    SetLastError(ERROR_SUCCESS);
    return DWORD(size);
}
