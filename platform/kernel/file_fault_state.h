// Faults that the test driver schedules on ReadFile and WriteFile calls, and the record of
// the calls made. Each call of either function takes its turn here first.
#pragma once

#include <vector>

#include "platform/seam.h"

namespace standin {

enum class FileOperation { Read, Write };

struct FileFault {
    bool bFail;      // fail the call (nothing done) ...
    DWORD error;     // ... with this last error
    DWORD bytesDone; // otherwise do at most this many bytes and report them
};

// Schedules a fault on the nth call of the operation from now (1 = the next call). A later
// schedule for the same call replaces the earlier one.
void ScheduleFileFault(FileOperation operation, int nth, const FileFault& fault);
void ClearFileFaults();

// Real milliseconds that every WriteFile waits before it writes (0: none).
void SetWriteDelay(DWORD milliseconds);
DWORD WriteDelay();

// Counts one call of the operation that asked for `bytes` bytes and hands out the fault
// scheduled for it, if any.
bool TakeFileFault(FileOperation operation, DWORD bytes, FileFault& fault);

// The byte counts asked for by every call since the last reset, in call order.
const std::vector<DWORD>& FileCallRequests(FileOperation operation);

} // namespace standin
