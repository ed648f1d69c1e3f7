// Recording for the test driver: the DirectInput call log (DiCalls) and the debug traces
// (DebugTraces) are kept only while it is on. It is off when the program starts and after
// every ResetPlatform(), so a program nobody tests keeps no records and a stand-in call
// formats nothing for them; a test that reads either record starts it after its reset.
// Records kept so far stay readable after StopRecording.
#pragma once

namespace platform {

bool RecordingOn();

} // namespace platform

namespace platform::driver {

void StartRecording();
void StopRecording();

} // namespace platform::driver
