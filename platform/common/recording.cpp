#include "platform/common/recording.h"

#include "platform/common/service_resets.h"

namespace platform {
namespace {

bool bRecording = false;

} // namespace

void ResetRecording() {
    bRecording = false;
}

bool RecordingOn() {
    return bRecording;
}

} // namespace platform

namespace platform::driver {

void StartRecording() {
    bRecording = true;
}

void StopRecording() {
    bRecording = false;
}

} // namespace platform::driver
