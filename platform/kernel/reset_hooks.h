// Each stand-in service registers how to return to its start state, so that a test can
// begin every case from a fresh platform.
#pragma once

namespace standin {

using ResetHook = void (*)();

// Registers a hook (from a static initializer of the service); returns true.
bool RegisterResetHook(ResetHook hook);

// Runs every registered hook.
void RunResetHooks();

} // namespace standin
