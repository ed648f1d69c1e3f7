#include "platform/driver/platform_reset.h"

#include "platform/standin/reset_hooks.h"

namespace standin::driver {

void ResetPlatform() { RunResetHooks(); }

} // namespace standin::driver
