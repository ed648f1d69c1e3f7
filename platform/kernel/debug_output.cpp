// OutputDebugStringA: silent, like a program without a debugger attached, but kept for the
// test driver while recording is on. STANDIN_DEBUG_ECHO=1 in the environment (as the program
// starts, or at a platform reset) also prints each string on stderr, converted from
// Shift-JIS to UTF-8 for the terminal.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "platform/kernel/kernel_driver.h"
#include "platform/common/service_resets.h"
#include "platform/common/recording.h"
#include "platform/common/text_codec.h"

namespace {

std::vector<std::string>& Traces() {
    static std::vector<std::string> traces;
    return traces;
}

bool EchoWanted() {
    const char* setting = std::getenv("STANDIN_DEBUG_ECHO");
    return setting != nullptr && std::strcmp(setting, "1") == 0;
}

bool bEcho = EchoWanted();

} // namespace

void platform::ResetDebugOutput() {
    Traces().clear();
    bEcho = EchoWanted();
}

namespace platform::driver {

const std::vector<std::string>& DebugTraces() {
    return Traces();
}

std::string DebugTraceBytes() {
    std::string bytes;
    for (const std::string& trace : Traces())
        bytes += trace;
    return bytes;
}

void ClearDebugTraces() {
    Traces().clear();
}

} // namespace platform::driver

void WINAPI OutputDebugStringA(LPCSTR lpOutputString) {
    if (lpOutputString == nullptr)
        return;
    if (platform::RecordingOn())
        Traces().emplace_back(lpOutputString);
    if (bEcho) {
        std::string line = platform::Cp932ToUtf8(lpOutputString);
        std::fprintf(stderr, "[debug] %s%s", line.c_str(),
                     !line.empty() && line.back() == '\n' ? "" : "\n");
    }
}
