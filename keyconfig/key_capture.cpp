// CKeyCapture: the dialog's capture pass with a sink that keeps the first input.
#include "keyconfig/key_capture.h"

#include <cstring>

#include "keyconfig/capture/capture_pass.h"

namespace {

// Keeps the first input of a pass; the others of the same pass are used up.
struct FirstInput {
    bool bFound;
    KeyAssign assign;

    void NewKey(int) {}
    void NewPadButton(uint32_t, int) {}
    void Store(const KeyAssign& input) {
        if (bFound)
            return;
        bFound = true;
        assign = input;
    }
};

} // namespace

CKeyCapture::CKeyCapture()
    : setting(0), slot(0), assign{KEYASSIGN_UNDEF, KEYASSIGN_UNDEF}, szLabel{}, szWideLabel{},
      bWaiting(false), padCount(0), prevKeyboard{}, prevPadDirs{}, prevPadButtons{} {}

bool CKeyCapture::Start(CInput* pInput, int settingIndex, int slotIndex) {
    if (pInput == nullptr || settingIndex < 0 || settingIndex >= SETTING_COUNT || slotIndex < 0 ||
        slotIndex >= SLOT_COUNT)
        return false;
    setting = int8_t(settingIndex);
    slot = int8_t(slotIndex);
    assign = KeyAssign{KEYASSIGN_UNDEF, KEYASSIGN_UNDEF};
    szLabel[0] = '\0';
    szWideLabel[0] = 0;
    padCount = pInput->GetPadCount();
    if (padCount > uint32_t(MAX_TRACKED_PADS))
        padCount = MAX_TRACKED_PADS;
    // What is held now becomes the previous state: a pass over it that keeps nothing.
    std::memset(&prevKeyboard, 0, sizeof prevKeyboard);
    std::memset(prevPadDirs, 0, sizeof prevPadDirs);
    std::memset(prevPadButtons, 0, sizeof prevPadButtons);
    FirstInput ignored = {false, {}};
    RunCapturePass(*pInput, prevKeyboard, prevPadDirs, prevPadButtons, padCount, ignored);
    bWaiting = true;
    return true;
}

KeyCaptureStatus CKeyCapture::Poll(CInput* pInput) {
    if (pInput == nullptr)
        return KEYCAPTURE_NO_INPUT;
    if (!bWaiting)
        return KEYCAPTURE_IDLE;
    FirstInput first = {false, {}};
    RunCapturePass(*pInput, prevKeyboard, prevPadDirs, prevPadButtons, padCount, first);
    if (!first.bFound)
        return KEYCAPTURE_WAITING;
    bWaiting = false;
    assign = first.assign;
    BuildAssignLabel(assign, szLabel);
    BuildAssignLabelWide(assign, szWideLabel);
    return assign.code == KEYASSIGN_UNDEF ? KEYCAPTURE_CLEARED : KEYCAPTURE_CAPTURED;
}

void CKeyCapture::Cancel() {
    bWaiting = false;
}
