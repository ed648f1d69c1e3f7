// The faults the test driver (platform/kernel/kernel_driver.h) schedules on ReadFile,
// WriteFile and FlushFileBuffers calls, the slow writes, and the record of the calls made.
// Each call of these functions takes its turn here first.
#pragma once

#include "platform/platform.h"

namespace platform {

enum class FileOperation { Read, Write, Flush };

struct FileFault {
    bool bFail;      // fail the call (nothing done) ...
    DWORD error;     // ... with this last error
    DWORD bytesDone; // otherwise do at most this many bytes and report them
};

// Real milliseconds that every WriteFile waits before it writes (0: none).
DWORD WriteDelay();

// Counts one call of the operation that asked for `bytes` bytes and hands out the fault
// scheduled for it, if any.
bool TakeFileFault(FileOperation operation, DWORD bytes, FileFault& fault);

} // namespace platform
