// Test pads under Wine: the virtual pads of the Wine tests (tests/wine/pads.sh), commanded
// through their FIFO, which Wine's drive Z: reaches, and answered in their log.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/conformance/pad_rig.h"

namespace {

const DWORD kWaitMs = 15000;

std::string Environment(const char* pszName) {
    char szValue[1024] = "";
    DWORD length = GetEnvironmentVariableA(pszName, szValue, sizeof szValue);
    return length > 0 && length < sizeof szValue ? std::string(szValue) : std::string();
}

// A Unix path as Wine's drive Z: shows it.
std::string OnDriveZ(std::string path) {
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return "Z:" + path;
}

std::string ReadWhole(const std::string& path) {
    std::string text;
    HANDLE hFile = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return text;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(hFile, buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    CloseHandle(hFile);
    return text;
}

// The answers ("ok ..." and "error ..." lines) of the log so far.
std::vector<std::string> Answers(const std::string& log) {
    std::vector<std::string> answers;
    std::string text = ReadWhole(log);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            break;
        std::string line = text.substr(start, end - start);
        if (line.rfind("ok", 0) == 0 || line.rfind("error", 0) == 0)
            answers.push_back(line);
        start = end + 1;
    }
    return answers;
}

bool Command(const std::string& command, std::string* pError) {
    std::string fifo = Environment("KEYCONFIG_PADS_FIFO"), log = Environment("KEYCONFIG_PADS_LOG");
    if (fifo.empty() || log.empty()) {
        *pError = "no virtual pads: run the program under tests/wine/with_pads.sh";
        return false;
    }
    size_t before = Answers(OnDriveZ(log)).size();
    HANDLE hFifo = CreateFileA(OnDriveZ(fifo).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFifo == INVALID_HANDLE_VALUE) {
        *pError = "cannot open " + fifo + ": error " + std::to_string(GetLastError());
        return false;
    }
    std::string line = command + "\n";
    DWORD written = 0;
    bool bWritten = WriteFile(hFifo, line.data(), DWORD(line.size()), &written, nullptr) &&
                    written == line.size();
    CloseHandle(hFifo);
    if (!bWritten) {
        *pError = "cannot write to " + fifo;
        return false;
    }
    for (DWORD start = GetTickCount(); GetTickCount() - start < kWaitMs; Sleep(20)) {
        std::vector<std::string> answers = Answers(OnDriveZ(log));
        if (answers.size() > before) {
            if (answers[before].rfind("ok", 0) == 0)
                return true;
            *pError = command + ": " + answers[before];
            return false;
        }
    }
    *pError = command + ": no answer within 15 s";
    return false;
}

BOOL CALLBACK CountPad(LPCDIDEVICEINSTANCEA, LPVOID pCount) {
    ++*static_cast<int*>(pCount);
    return DIENUM_CONTINUE;
}

int AttachedPads() {
    IDirectInput7A* pDirectInput = nullptr;
    if (DirectInputCreateEx(GetModuleHandleA(nullptr), 0x0700, IID_IDirectInput7A,
                            reinterpret_cast<LPVOID*>(&pDirectInput), nullptr) != DI_OK)
        return -1;
    int count = 0;
    pDirectInput->EnumDevices(DIDEVTYPE_JOYSTICK, CountPad, &count, DIEDFL_ATTACHEDONLY);
    pDirectInput->Release();
    return count;
}

// Runs the command, then waits until the enumeration counts `change` pads more.
bool CommandSeen(const std::string& command, int change, std::string* pError) {
    int before = AttachedPads();
    if (!Command(command, pError))
        return false;
    for (DWORD start = GetTickCount(); GetTickCount() - start < kWaitMs; Sleep(50))
        if (AttachedPads() == before + change)
            return true;
    *pError = command + ": DirectInput did not see it within 15 s";
    return false;
}

} // namespace

bool PlugInPad(int slot, const char* pszName, uint16_t vendor, uint16_t product,
               std::string* pError) {
    char szIds[16];
    std::snprintf(szIds, sizeof szIds, "%04x:%04x", vendor, product);
    return CommandSeen(
        "attach " + std::to_string(slot) + " " + szIds + " joystick 2 12 1 " + pszName, 1, pError);
}

bool PullOutPad(int slot, std::string* pError) {
    return CommandSeen("detach " + std::to_string(slot), -1, pError);
}
