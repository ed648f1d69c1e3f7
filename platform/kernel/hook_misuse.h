// What every test hook does when a test misuses it (an unknown pad, a value outside its
// range, a call number before the next call): that is a fault in the test, so the hook
// throws std::invalid_argument saying what was wrong, which fails the running test.
#pragma once

#include <string>

namespace standin::driver {

[[noreturn]] void RejectHookMisuse(const char* hook, const std::string& what);

} // namespace standin::driver
