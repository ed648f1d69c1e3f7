#include "platform/common/platform_reset.h"

#include <vector>

namespace standin {
namespace {
std::vector<ResetHook>& Hooks() {
    static std::vector<ResetHook> hooks;
    return hooks;
}
} // namespace

bool RegisterResetHook(ResetHook hook) {
    Hooks().push_back(hook);
    return true;
}

} // namespace standin

namespace standin::driver {

void ResetPlatform() {
    for (ResetHook hook : Hooks())
        hook();
}

} // namespace standin::driver
