// Returning every stand-in service to its start state (files closed, faults cleared, devices
// removed, traces and message boxes forgotten, virtual time at 0), so that a test can begin
// every case from a fresh platform.
#pragma once

#include <string>

namespace platform {

// What outlives a reset. The program may still hold DirectInput and DirectDraw objects: one
// alive at a reset is reported as a leak by its service and kept, never freed, so that the
// program's pointer stays valid, but every later call on it fails after saying so on stderr.
// Such an object notes the reset count when it is made; it is stale once the count has moved.
// State outside the services (the terminal front end's held keys) notes the count in the same
// way and forgets itself when it finds the count moved.
unsigned ResetCount();
// Keeps an object alive at a reset reachable until the program ends.
void KeepPastReset(const void* object);
inline bool IsStale(unsigned madeAt) {
    return madeAt != ResetCount();
}
// The line on stderr for a call on a stale object ("a DirectDraw display object").
void ReportStaleCall(const char* method, const std::string& object);

} // namespace platform

namespace platform::driver {

// Returns every service to its start state (platform/common/service_resets.h).
void ResetPlatform();

} // namespace platform::driver
