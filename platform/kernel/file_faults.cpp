#include "platform/kernel/file_faults.h"

#include <cstdio>
#include <cstdlib>

#include "platform/kernel/file_fault_state.h"

namespace standin::driver {
namespace {

void Schedule(FileOperation operation, int nth, const FileFault& fault) {
    if (nth < 1) {
        std::fprintf(stderr, "file faults: call number %d; the next call is 1\n", nth);
        std::abort();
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

const std::vector<DWORD>& WriteFileRequests() {
    return FileCallRequests(FileOperation::Write);
}
const std::vector<DWORD>& ReadFileRequests() {
    return FileCallRequests(FileOperation::Read);
}

} // namespace standin::driver
