#include "platform/kernel/file_faults.h"

#include <string>

#include "platform/kernel/file_fault_state.h"
#include "platform/kernel/hook_misuse.h"

namespace standin::driver {
namespace {

void Schedule(FileOperation operation, int nth, const FileFault& fault) {
    if (nth < 1) {
        RejectHookMisuse("file faults",
                         "call number " + std::to_string(nth) + "; the next call is 1");
    }
    ScheduleFileFault(operation, nth, fault);
}

} // namespace

void FailNthWrite(int nth, DWORD error) {
    Schedule(FileOperation::Write, nth, FileFault{true, error, 0});
}

void ShortNthWrite(int nth, DWORD bytesDone) {
    Schedule(FileOperation::Write, nth, FileFault{false, ERROR_SUCCESS, bytesDone});
}

void FailNthRead(int nth, DWORD error) {
    Schedule(FileOperation::Read, nth, FileFault{true, error, 0});
}

void ShortNthRead(int nth, DWORD bytesDone) {
    Schedule(FileOperation::Read, nth, FileFault{false, ERROR_SUCCESS, bytesDone});
}

void ClearFileFaults() {
    standin::ClearFileFaults();
}

void SlowFileWrites(DWORD milliseconds) {
    SetWriteDelay(milliseconds);
}

const std::vector<DWORD>& WriteFileRequests() {
    return FileCallRequests(FileOperation::Write);
}
const std::vector<DWORD>& ReadFileRequests() {
    return FileCallRequests(FileOperation::Read);
}

} // namespace standin::driver
