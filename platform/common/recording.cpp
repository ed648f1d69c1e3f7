#include "platform/common/recording.h"

#include "platform/common/service_resets.h"

namespace standin {
namespace {

bool bRecording = false;

} // namespace

void ResetRecording() {
    bRecording = false;
}

bool RecordingOn() {
    return bRecording;
}

} // namespace standin

namespace standin::driver {

void StartRecording() {
    bRecording = true;
}

void StopRecording() {
    bRecording = false;
}

} // namespace standin::driver
