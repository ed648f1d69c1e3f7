// ShowCursor: the display count alone; there is no pointer to draw.
#include "platform/seam.h"
#include "platform/user/user_driver.h"
#include "platform/common/service_resets.h"

namespace standin {
namespace {

int displayCount = 0;

} // namespace

void ResetCursor() {
    displayCount = 0;
}

} // namespace standin

namespace standin::driver {

int CursorDisplayCount() {
    return displayCount;
}
void SetCursorDisplayCount(int count) {
    displayCount = count;
}

} // namespace standin::driver

int WINAPI ShowCursor(BOOL bShow) {
    standin::displayCount += bShow ? 1 : -1;
    return standin::displayCount;
}
