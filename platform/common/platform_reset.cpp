#include "platform/common/platform_reset.h"

#include <cstdio>
#include <vector>

#include "platform/common/service_resets.h"

namespace platform {
namespace {

unsigned resets = 0;

} // namespace

unsigned ResetCount() {
    return resets;
}

void KeepPastReset(const void* object) {
    // Never destroyed, so that what it holds stays reachable until the end.
    static std::vector<const void*>& kept = *new std::vector<const void*>;
    kept.push_back(object);
}

void ReportStaleCall(const char* method, const std::string& object) {
    std::fprintf(stderr, "platform: %s called on %s left over from before a platform reset\n",
                 method, object.c_str());
}

} // namespace platform

namespace platform::driver {

void ResetPlatform() {
    ++resets;
    ResetRecording();
    ResetFileFaults();
    ResetOpenFiles();
    ResetPowerCut();
    ResetDebugOutput();
    ResetVirtualClock();
    ResetAnsiCodePage();
    ResetLibraryLoader();
    ResetWindows();
    ResetFocus();
    ResetKeyState();
    ResetKeyboardLayout();
    ResetMessageQueue();
    ResetTimers();
    ResetFrontEnd();
    ResetMessageBoxes();
    ResetCursor();
    ResetIcons();
    ui::ResetUserInput();
    dinput::ResetDirectInput();
    xinput::ResetXInput();
    ddraw::ResetDirectDraw();
}

} // namespace platform::driver
