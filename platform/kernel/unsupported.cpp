#include "platform/kernel/unsupported.h"

#include <cstdio>

#include "platform/seam.h"

namespace standin {

void ReportUnsupported(const char* function, const char* what) {
    std::fprintf(stderr, "%s: %s is not supported by the stand-in\n", function, what);
    SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
}

} // namespace standin
