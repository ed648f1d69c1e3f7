#include "platform/kernel/reset_hooks.h"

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

void RunResetHooks() {
    for (ResetHook hook : Hooks())
        hook();
}

} // namespace standin
