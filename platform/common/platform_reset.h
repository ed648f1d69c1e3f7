// Returning every stand-in service to its start state (files closed, faults cleared, devices
// removed, traces and message boxes forgotten, virtual time at 0), so that a test can begin
// every case from a fresh platform.
#pragma once

namespace standin {

using ResetHook = void (*)();

// Registers how a service returns to its start state (from a static initializer of the
// service); returns true.
bool RegisterResetHook(ResetHook hook);

} // namespace standin

namespace standin::driver {

// Runs every registered hook.
void ResetPlatform();

} // namespace standin::driver
