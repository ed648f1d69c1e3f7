#include "platform/kernel/debug_traces.h"

#include "platform/kernel/debug_channel.h"

namespace standin::driver {

const std::vector<std::string>& DebugTraces() {
    return DebugChannel();
}

std::string DebugTraceBytes() {
    std::string bytes;
    for (const std::string& trace : DebugChannel())
        bytes += trace;
    return bytes;
}

void ClearDebugTraces() {
    ClearDebugChannel();
}

} // namespace standin::driver
