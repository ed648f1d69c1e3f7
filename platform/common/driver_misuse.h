// What every call of the test driver does when a test misuses it (an unknown pad, a value
// outside its range, a call number before the next call): that is a fault in the test, so
// the call throws std::invalid_argument saying what was wrong, which fails the running test.
#pragma once

#include <string>

namespace platform::driver {

// `part` names the part of the driver misused ("virtual devices", "file faults").
[[noreturn]] void RejectDriverMisuse(const char* part, const std::string& what);

} // namespace platform::driver
