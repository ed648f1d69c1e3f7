#include "platform/common/recording.h"

#include "platform/common/platform_reset.h"

namespace standin {
namespace {

bool bRecording = false;

void StopOnReset() {
    bRecording = false;
}
const bool registered = RegisterResetHook(&StopOnReset);

} // namespace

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
