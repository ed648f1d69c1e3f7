#include "platform/kernel/platform_reset.h"

#include "platform/kernel/reset_hooks.h"

namespace standin::driver {

void ResetPlatform() { RunResetHooks(); }

} // namespace standin::driver
