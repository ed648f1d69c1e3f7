#include "platform/common/unsupported.h"

#include <cstdio>

#include "platform/platform.h"

namespace platform {

void ReportUnsupported(const char* function, const std::string& what) {
    std::fprintf(stderr, "platform: %s: %s is not supported by the stand-in\n", function,
                 what.c_str());
    SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
}

} // namespace platform
