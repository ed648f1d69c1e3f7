// The caption and icon a game chose for the dialog.
#include "keyconfig/key_config_dialog_caption.h"

#include <cstring>

#include "keyconfig/dialog/dialog_caption.h"

namespace {

char szCaption[KEYCONFIG_CAPTION_SIZE] = "";
bool bCaptionChosen = false;
HICON hChosenIcon = nullptr;

} // namespace

bool SetKeyConfigDialogCaption(const char* pszCaption) {
    if (pszCaption == nullptr) {
        bCaptionChosen = false;
        szCaption[0] = '\0';
        return true;
    }
    std::size_t length = std::strlen(pszCaption);
    if (length >= sizeof szCaption)
        return false;
    std::memcpy(szCaption, pszCaption, length + 1);
    bCaptionChosen = true;
    return true;
}

void SetKeyConfigDialogIcon(HICON hIcon) {
    hChosenIcon = hIcon;
}

const char* ChosenDialogCaption() {
    return bCaptionChosen ? szCaption : nullptr;
}

HICON ChosenDialogIcon() {
    return hChosenIcon;
}
