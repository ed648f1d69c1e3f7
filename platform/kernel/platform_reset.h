// Test driver: returns every stand-in service to its start state (files closed, faults
// cleared, devices removed, traces and message boxes forgotten, virtual time at 0).
#pragma once

namespace standin::driver {

void ResetPlatform();

} // namespace standin::driver
