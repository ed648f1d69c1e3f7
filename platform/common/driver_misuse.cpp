#include "platform/common/driver_misuse.h"

#include <stdexcept>

namespace platform::driver {

void RejectDriverMisuse(const char* part, const std::string& what) {
    throw std::invalid_argument(std::string(part) + ": " + what);
}

} // namespace platform::driver
