// Test driver: faults on file reads and writes, and the record of the calls made.
//
// The nth call is counted from the call that schedules the fault: 1 is the next ReadFile
// (or WriteFile) of the process, whatever its handle. A failed call does nothing, reports 0
// bytes and returns FALSE with the given last error; a short call moves at most `bytesDone`
// bytes, reports them and returns TRUE. ResetPlatform clears the faults and the record.
#pragma once

#include <vector>

#include "platform/seam.h"

namespace standin::driver {

void FailNthWrite(int nth, DWORD error = ERROR_DISK_FULL);
void ShortNthWrite(int nth, DWORD bytesDone);
void FailNthRead(int nth, DWORD error = ERROR_READ_FAULT);
void ShortNthRead(int nth, DWORD bytesDone);

// Drops the faults not yet reached.
void ClearFileFaults();

// Makes every WriteFile from now on take `milliseconds` of real time before it writes, as
// on a slow disk (0: at once again). Signals that come meanwhile do not cut the wait short.
void SlowFileWrites(DWORD milliseconds);

// The byte counts that the WriteFile (ReadFile) calls since the last reset asked for, in order.
const std::vector<DWORD>& WriteFileRequests();
const std::vector<DWORD>& ReadFileRequests();

} // namespace standin::driver
