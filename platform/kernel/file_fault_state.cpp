#include "platform/kernel/file_fault_state.h"

#include <map>

#include "platform/kernel/platform_reset.h"

namespace standin {
namespace {

struct OperationFaults {
    std::vector<DWORD> requests;                // one entry per call made
    std::map<std::size_t, FileFault> scheduled; // by the number of the call (1 = first)
};

DWORD writeDelay = 0;

OperationFaults& Faults(FileOperation operation) {
    static OperationFaults read, write;
    return operation == FileOperation::Read ? read : write;
}

void ForgetFaultsAndCalls() {
    for (FileOperation operation : {FileOperation::Read, FileOperation::Write}) {
        Faults(operation).requests.clear();
        Faults(operation).scheduled.clear();
    }
    writeDelay = 0;
}

const bool registered = RegisterResetHook(ForgetFaultsAndCalls);

} // namespace

void ScheduleFileFault(FileOperation operation, int nth, const FileFault& fault) {
    if (nth < 1)
        return;
    OperationFaults& faults = Faults(operation);
    faults.scheduled[faults.requests.size() + std::size_t(nth)] = fault;
}

void ClearFileFaults() {
    Faults(FileOperation::Read).scheduled.clear();
    Faults(FileOperation::Write).scheduled.clear();
}

void SetWriteDelay(DWORD milliseconds) {
    writeDelay = milliseconds;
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

const std::vector<DWORD>& FileCallRequests(FileOperation operation) {
    return Faults(operation).requests;
}

} // namespace standin
