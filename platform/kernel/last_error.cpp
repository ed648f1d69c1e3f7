// The calling thread's last error (one thread in this program).
#include "platform/seam.h"

namespace {
DWORD lastError = ERROR_SUCCESS;
}

DWORD WINAPI GetLastError() {
    return lastError;
}
void WINAPI SetLastError(DWORD dwErrCode) {
    lastError = dwErrCode;
}
