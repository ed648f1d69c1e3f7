// OutputDebugStringA: silent, like a program without a debugger attached, but kept on the
// debug channel. STANDIN_DEBUG_ECHO=1 in the environment also prints each string on stderr,
// converted from Shift-JIS to UTF-8 for the terminal.
#include <iconv.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/seam.h"
#include "platform/kernel/debug_channel.h"
#include "platform/kernel/reset_hooks.h"

namespace {

std::vector<std::string>& Channel() {
    static std::vector<std::string> channel;
    return channel;
}

void Forget() {
    Channel().clear();
}

const bool registered = standin::RegisterResetHook(Forget);

bool EchoWanted() {
    const char* setting = std::getenv("STANDIN_DEBUG_ECHO");
    return setting != nullptr && std::strcmp(setting, "1") == 0;
}

// The text in UTF-8, or as it is where it does not convert.
std::string ForTerminal(const std::string& text) {
    static iconv_t converter = iconv_open("UTF-8", "CP932");
    if (converter == iconv_t(-1))
        return text;
    std::string out(text.size() * 3 + 4, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* outPtr = &out[0];
    std::size_t outLeft = out.size();
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &in, &inLeft, &outPtr, &outLeft) == std::size_t(-1))
        return text;
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace

namespace standin {

const std::vector<std::string>& DebugChannel() {
    return Channel();
}
void ClearDebugChannel() {
    Channel().clear();
}

} // namespace standin

void WINAPI OutputDebugStringA(LPCSTR lpOutputString) {
    if (lpOutputString == nullptr)
        return;
    Channel().emplace_back(lpOutputString);
    if (EchoWanted()) {
        std::string line = ForTerminal(lpOutputString);
        std::fprintf(stderr, "[debug] %s%s", line.c_str(),
                     !line.empty() && line.back() == '\n' ? "" : "\n");
    }
}
