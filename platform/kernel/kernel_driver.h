// Test driver of the kernel services: faults on file reads and writes and the record of the
// calls made, the file handles held open, and the debug traces.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform::driver {

// File faults. The nth call is counted from the call that schedules the fault: 1 is the next
// ReadFile (or WriteFile) of the process, whatever its handle; a later fault for the same call
// replaces the earlier one, and a number below 1 is rejected (platform/common/driver_misuse.h).
// A failed call does nothing, reports 0 bytes and returns FALSE with the given last error; a
// short call moves at most `bytesDone` bytes, reports them and returns TRUE. ResetPlatform
// clears the faults and the record.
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

// The file handles the program holds open, so that a test can check that every path closed
// what it opened. ResetPlatform closes whatever is left.
std::size_t OpenFileHandleCount();

// The strings the program sent with OutputDebugStringA while recording
// (platform/common/recording.h) since the last reset, one entry per call, in call order.
// They are raw bytes (Shift-JIS), so compare them with literals of the sources or with hex.
const std::vector<std::string>& DebugTraces();
// Every byte sent, all calls joined.
std::string DebugTraceBytes();
void ClearDebugTraces();

// The ANSI code page (GetACP, CP_ACP) through which the A functions convert texts: 932 at the
// start and after every ResetPlatform; 1252 and 65001 may be set. False, and unchanged, for a
// code page the stand-in does not offer.
bool SetAnsiCodePage(UINT codePage);

// The user's UI language (GetUserDefaultUILanguage): 0x0411 at the start and after every
// ResetPlatform.
void SetUserUILanguage(LANGID language);

} // namespace platform::driver
