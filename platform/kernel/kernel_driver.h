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

// Fails the nth FlushFileBuffers from now (counted as the faults above) with `error`.
void FailNthFlush(int nth, DWORD error = ERROR_DISK_FULL);

// The byte counts that the WriteFile (ReadFile) calls since the last reset asked for, in order.
const std::vector<DWORD>& WriteFileRequests();
const std::vector<DWORD>& ReadFileRequests();

// Power cuts. The stand-in's disk is a lazy-writing file system, as NTFS is and most file
// systems under Wine are:
// - WriteFile's data reaches the disk only at FlushFileBuffers (CloseHandle does not flush).
//   At a cut, a file written since its last flush keeps its size (sizes and names are on disk
//   at once), and its bytes are those it had at its last flush (or before its first write),
//   zeros beyond them: a new file never flushed is zero-filled at its size.
// - A move with MOVEFILE_WRITE_THROUGH is on disk when MoveFileExA returns, and so is every
//   move made before it; a move without it is undone at a cut (the file goes back to its old
//   name and the file it replaced comes back), later moves first.
// - CreateFileA (a new file, a truncation), DeleteFileA and SetFileAttributesA are on disk at
//   once.
// The files on disk are changed as the cut leaves them. From the cut on every file function
// fails with ERROR_NOT_READY, as if the disk were gone, except CloseHandle, which closes;
// RestorePower is the next start, which finds the disk as the cut left it.
//
// CutPower cuts now. CutPowerAfterStep cuts when the nth step from now has done its work: a
// step is one call of CreateFileA, WriteFile, FlushFileBuffers, MoveFileExA, DeleteFileA or
// SetFileAttributesA, whether it succeeds or not. Cutting while the power is off, or a number
// below 1, is rejected (platform/common/driver_misuse.h). PowerWasCut tells whether a cut came
// since the last RestorePower. ResetPlatform restores the power and forgets what was not
// flushed without losing it.
void CutPower();
void CutPowerAfterStep(int nth);
bool PowerWasCut();
void RestorePower();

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
