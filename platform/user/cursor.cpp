// ShowCursor: the display count alone; there is no pointer to draw.
#include "platform/platform.h"
#include "platform/user/user_driver.h"
#include "platform/common/service_resets.h"

namespace platform {
namespace {

int displayCount = 0;

} // namespace

void ResetCursor() {
    displayCount = 0;
}

} // namespace platform

namespace platform::driver {

int CursorDisplayCount() {
    return displayCount;
}
void SetCursorDisplayCount(int count) {
    displayCount = count;
}

} // namespace platform::driver

int WINAPI ShowCursor(BOOL bShow) {
    platform::displayCount += bShow ? 1 : -1;
    return platform::displayCount;
}
