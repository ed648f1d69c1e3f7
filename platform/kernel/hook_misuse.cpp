#include "platform/kernel/hook_misuse.h"

#include <stdexcept>

namespace standin::driver {

void RejectHookMisuse(const char* hook, const std::string& what) {
    throw std::invalid_argument(std::string(hook) + ": " + what);
}

} // namespace standin::driver
