#include "platform/kernel/file_faults.h"

#include <map>
#include <string>
#include <vector>

#include "platform/common/driver_misuse.h"
#include "platform/common/service_resets.h"
#include "platform/kernel/kernel_driver.h"

namespace platform {
namespace {

struct OperationFaults {
    std::vector<DWORD> requests;                // one entry per call made
    std::map<std::size_t, FileFault> scheduled; // by the number of the call (1 = first)
};

DWORD writeDelay = 0;

OperationFaults& Faults(FileOperation operation) {
    static OperationFaults read, write, flush;
    switch (operation) {
    case FileOperation::Read:
        return read;
    case FileOperation::Write:
        return write;
    default:
        return flush;
    }
}

constexpr FileOperation ALL_OPERATIONS[] = {FileOperation::Read, FileOperation::Write,
                                            FileOperation::Flush};

void Schedule(FileOperation operation, int nth, const FileFault& fault) {
    if (nth < 1) {
        driver::RejectDriverMisuse("file faults",
                                   "call number " + std::to_string(nth) + "; the next call is 1");
    }
    OperationFaults& faults = Faults(operation);
    faults.scheduled[faults.requests.size() + std::size_t(nth)] = fault;
}

} // namespace

void ResetFileFaults() {
    for (FileOperation operation : ALL_OPERATIONS) {
        Faults(operation).requests.clear();
        Faults(operation).scheduled.clear();
    }
    writeDelay = 0;
}

DWORD WriteDelay() {
    return writeDelay;
}

bool TakeFileFault(FileOperation operation, DWORD bytes, FileFault& fault) {
    OperationFaults& faults = Faults(operation);
    faults.requests.push_back(bytes);
    auto found = faults.scheduled.find(faults.requests.size());
    if (found == faults.scheduled.end())
        return false;
    fault = found->second;
    faults.scheduled.erase(found);
    return true;
}

} // namespace platform

namespace platform::driver {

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

void FailNthFlush(int nth, DWORD error) {
    Schedule(FileOperation::Flush, nth, FileFault{true, error, 0});
}

void ClearFileFaults() {
    for (FileOperation operation : ALL_OPERATIONS)
        Faults(operation).scheduled.clear();
}

void SlowFileWrites(DWORD milliseconds) {
    writeDelay = milliseconds;
}

const std::vector<DWORD>& WriteFileRequests() {
    return Faults(FileOperation::Write).requests;
}

const std::vector<DWORD>& ReadFileRequests() {
    return Faults(FileOperation::Read).requests;
}

} // namespace platform::driver
