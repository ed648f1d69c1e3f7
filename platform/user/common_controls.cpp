// InitCommonControlsEx. The stand-in's tab control class is always there; the call checks
// its structure and reports success for the classes the stand-in has (ICC_TAB_CLASSES and
// ICC_STANDARD_CLASSES), failure (with a message) for any other.
#include <cstdio>

#include "platform/common/unsupported.h"
#include "platform/platform.h"

BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce) {
    if (picce == nullptr || picce->dwSize != sizeof(INITCOMMONCONTROLSEX)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const DWORD offered = ICC_TAB_CLASSES | ICC_STANDARD_CLASSES;
    if (picce->dwICC & ~offered) {
        char classes[32];
        std::snprintf(classes, sizeof classes, "classes 0x%lX",
                      static_cast<unsigned long>(picce->dwICC & ~offered));
        platform::ReportUnsupported("InitCommonControlsEx", classes);
        return FALSE;
    }
    return TRUE;
}
