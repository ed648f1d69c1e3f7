#include "app/app_message_box.h"

#include "app/app_state.h"
#include "app/text_output.h"

int AppMessageBox(LPCSTR pszText, LPCSTR pszCaption, UINT uType) {
    if (pszText == nullptr)
        pszText = "";
    if (AppState.pDirectDraw == nullptr || AppState.bFullScreen == 0)
        return ShowTextMessageBox(AppState.hMainWnd, pszText, pszCaption, uType);

    // Bring the cursor and the GDI surface back for the box, hide the cursor after it.
    if (ShowCursor(TRUE) < 0)
        ShowCursor(TRUE);
    AppState.pDirectDraw->FlipToGDISurface();
    int result = ShowTextMessageBox(AppState.hMainWnd, pszText, pszCaption, uType);
    if (ShowCursor(FALSE) >= 0)
        ShowCursor(FALSE);
    return result;
}
