// The front end: what drives the modal loops of dialogs and message boxes when nothing is
// due, a test scenario or the terminal front end. One at a time.
//
// Without one, the built-in pacing moves virtual time on to the next timer, so that a plain
// test's dialog ticks; it gives up, with a message on stderr, when no timer exists or a loop
// has run for a minute of virtual time. Without a front end, message boxes are answered at
// once with the auto-answer (platform/user/user_driver.h).
#pragma once

namespace platform::ui {

struct FrontEnd {
    // Called by the innermost modal loop when no message is queued and no timer is due.
    // The front end delivers input (platform/user/user_input.h), lets virtual time pass
    // (platform/kernel/virtual_clock.h) or both, and returns true; it returns false when
    // nothing can ever happen again, which abandons the loop (a dialog returns -1, a
    // message box 0).
    bool (*pfnIdle)(void* pContext);
    // Called after anything that a front end draws has changed: windows created, shown,
    // hidden or destroyed, texts, styles, selections, items, the focus, message boxes.
    // May be null.
    void (*pfnWindowsChanged)(void* pContext);
    void* pContext;
};

// Installs a front end (the pointer must stay valid until it is removed); null restores the
// built-in pacing. Returns the front end that was installed before.
const FrontEnd* InstallFrontEnd(const FrontEnd* pFrontEnd);

// The installed front end, or null for the built-in pacing.
const FrontEnd* InstalledFrontEnd();

} // namespace platform::ui

namespace platform {

// The built-in pacing, which the innermost modal loop runs when no front end is installed;
// false when the loop is to be abandoned.
bool BuiltInIdle();

} // namespace platform
