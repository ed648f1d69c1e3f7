// CConfig::CaptureInput: one pass of the 10 ms capture timer. Reads the keyboard and every
// tracked pad, and stores each newly active input into the slot whose edit box has the focus.
#include <cstring>

#include "app/text_output.h"
#include "input/cinput.h"
#include "keyconfig/assign_label.h"
#include "keyconfig/dialog/capture_state.h"
#include "keyconfig/dialog/cconfig.h"
#include "res/resource.h"

KeyboardState prevKeyboardState;

namespace {

// Set while a pass runs. A tick that arrives while a pass waits in a message box's loop is
// skipped, so a resumed pass never overwrites the previous state of a newer one.
bool bCaptureRunning = false;

// The slot whose edit box has the focus, or -1. The focus is asked anew for every input;
// the edit boxes are taken once: a dialog's controls live as long as it does.
int FindFocusedSlot(HWND hDlg, SlotEditBoxes& boxes) {
    if (boxes.hDlg != hDlg) {
        for (int k = 0; k < SLOT_COUNT; ++k)
            boxes.hEdit[k] = GetDlgItem(hDlg, IDC_ASSIGN_UP + k);
        boxes.hDlg = hDlg;
    }
    HWND hFocus = GetFocus();
    for (int k = 0; k < SLOT_COUNT; ++k)
        if (boxes.hEdit[k] == hFocus)
            return k;
    return -1;
}

// The first key whose bit 7 is set in `now` and clear in `before`, or -1. Eight keys at a
// time: most of a changed keyboard has nothing new.
int FindNewlyPressedKey(const KeyboardState& now, const KeyboardState& before) {
    const uint64_t DOWN_BITS = 0x8080808080808080ull;
    for (int x = 0; x < 256; x += 8) {
        uint64_t nowBits, beforeBits;
        std::memcpy(&nowBits, &now[x], 8);
        std::memcpy(&beforeBits, &before[x], 8);
        if ((nowBits & ~beforeBits & DOWN_BITS) == 0)
            continue;
        for (int i = x; i < x + 8; ++i)
            if ((now[i] & 0x80) && !(before[i] & 0x80))
                return i;
    }
    return -1;
}

// Stores the input into the focused slot of the setting on screen (nothing when no slot has
// the focus), shows its label and moves the focus on: to the next slot, after the last one
// to OK with the default-button look.
void StoreIntoFocusedSlot(CConfig& config, SlotEditBoxes& boxes, KeyAssign assign) {
    int k = FindFocusedSlot(config.hDlg, boxes);
    if (k < 0)
        return;
    char label[ASSIGN_LABEL_SIZE];
    BuildAssignLabel(assign, label);
    config.workingTable.setting[config.currentSetting].slot[k] = assign;
    ShowControlText(config.hDlg, IDC_ASSIGN_UP + k, label);
    if (k + 1 < SLOT_COUNT) {
        SetFocus(boxes.hEdit[k + 1]);
    } else {
        HWND hOk = GetDlgItem(config.hDlg, IDB_OK);
        SetFocus(hOk);
        SendMessageA(hOk, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    }
}

void CaptureKeyboard(CConfig& config, SlotEditBoxes& boxes) {
    KeyboardState keyboard;
    std::memset(&keyboard, 0, sizeof keyboard);
    config.pInput->ReadKeyboard(keyboard);

    // Only the first newly pressed key counts; the others of this pass are used up. An
    // unchanged keyboard has none.
    int x = std::memcmp(&keyboard, &prevKeyboardState, sizeof keyboard) == 0
                ? -1
                : FindNewlyPressedKey(keyboard, prevKeyboardState);
    if (x >= 0) {
        OutputDebugStringA("キーボード入力受け取りました\n");
        // Tab is the dialog's own (it moves the focus); Esc clears the slot.
        if (x != DIK_TAB) {
            int16_t code = x == DIK_ESCAPE ? KEYASSIGN_UNDEF : int16_t(x);
            StoreIntoFocusedSlot(config, boxes, KeyAssign{KEYASSIGN_KEYBOARD, code});
        }
    }
    std::memcpy(&prevKeyboardState, &keyboard, sizeof keyboard);
}

void CapturePads(CConfig& config, SlotEditBoxes& boxes) {
    decltype(PadState::dirFlags) padDirs[MAX_TRACKED_PADS];
    decltype(PadState::buttonFlags) padButtons[MAX_TRACKED_PADS];

    // Only the first MAX_TRACKED_PADS pads have room in the snapshot and the previous state.
    uint32_t padCount = config.trackedPadCount < uint32_t(MAX_TRACKED_PADS)
                            ? config.trackedPadCount
                            : uint32_t(MAX_TRACKED_PADS);
    // The snapshot is cleared pad by pad, each right before its read (small fixed-size
    // clears and copies cost less than one block operation): a pad that cannot be read
    // shows nothing active, and pads not polled stay clear.
    for (uint32_t n = padCount; n < uint32_t(MAX_TRACKED_PADS); ++n) {
        std::memset(padDirs[n], 0, sizeof padDirs[n]);
        std::memset(padButtons[n], 0, sizeof padButtons[n]);
    }
    for (uint32_t n = 0; n < padCount; ++n) {
        std::memset(padDirs[n], 0, sizeof padDirs[n]);
        std::memset(padButtons[n], 0, sizeof padButtons[n]);
        config.pInput->ReadPad(n, padDirs[n], padButtons[n]);
        const int16_t device = int16_t(n);

        // Unchanged flags have nothing newly active.
        if (std::memcmp(padButtons[n], config.prevPadButtons[n], sizeof padButtons[n]) != 0) {
            for (int b = 0; b < PAD_BUTTON_COUNT; ++b) {
                if (padButtons[n][b] != 1 || config.prevPadButtons[n][b] == 1)
                    continue;
                OutputDebugStringA("パッドボタン入力受け取りました\n");
                if (b == 0 && GetFocus() == GetDlgItem(config.hDlg, IDB_OK))
                    SendMessageA(config.hDlg, WM_COMMAND, MAKEWPARAM(IDB_OK, 0), 0);
                StoreIntoFocusedSlot(config, boxes, KeyAssign{device, int16_t(b)});
                break;
            }
        }

        // Directions in the order left, right, up, down, each on its own.
        static const int16_t DIRECTION_CODES[4] = {PAD_DIR_LEFT, PAD_DIR_RIGHT, PAD_DIR_UP,
                                                   PAD_DIR_DOWN};
        if (std::memcmp(padDirs[n], config.prevPadDirs[n], sizeof padDirs[n]) != 0) {
            for (int d = 0; d < 4; ++d)
                if (padDirs[n][d] == 1 && config.prevPadDirs[n][d] != 1)
                    StoreIntoFocusedSlot(config, boxes, KeyAssign{device, DIRECTION_CODES[d]});
        }
    }
    for (int n = 0; n < MAX_TRACKED_PADS; ++n) {
        std::memcpy(config.prevPadDirs[n], padDirs[n], sizeof padDirs[n]);
        std::memcpy(config.prevPadButtons[n], padButtons[n], sizeof padButtons[n]);
    }
}

} // namespace

void CConfig::CaptureInput() {
    if (bCaptureRunning)
        return;
    bCaptureRunning = true;
    CaptureKeyboard(*this, slotEditBoxes);
    if (trackedPadCount != 0)
        CapturePads(*this, slotEditBoxes);
    bCaptureRunning = false;
}
