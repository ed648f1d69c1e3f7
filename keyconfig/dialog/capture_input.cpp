// CConfig::CaptureInput: one pass of the 10 ms capture timer. Reads the keyboard and every
// tracked pad (the capture pass a game's own screen shares), and stores each newly active
// input into the slot whose edit box has the focus.
#include "input/cinput.h"
#include "keyconfig/capture/capture_pass.h"
#include "keyconfig/dialog/capture_state.h"
#include "keyconfig/dialog/cconfig.h"
#include "keyconfig/dialog/slot_label.h"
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

// Where the dialog's pass puts what counts: every new key and pad button is traced, button 1
// of a pad confirms the dialog while OK has the focus, and each input goes into the focused
// slot of the setting on screen (nowhere when no slot has the focus), whose label it shows
// before the focus moves on: to the next slot, after the last one to OK with the
// default-button look.
struct FocusedSlotSink {
    CConfig& config;
    SlotEditBoxes& boxes;

    void NewKey(int) { OutputDebugStringA("キーボード入力受け取りました\n"); }

    void NewPadButton(uint32_t, int button) {
        OutputDebugStringA("パッドボタン入力受け取りました\n");
        if (button == 0 && GetFocus() == GetDlgItem(config.hDlg, IDB_OK))
            SendMessageA(config.hDlg, WM_COMMAND, MAKEWPARAM(IDB_OK, 0), 0);
    }

    void Store(const KeyAssign& assign) {
        int k = FindFocusedSlot(config.hDlg, boxes);
        if (k < 0)
            return;
        config.workingTable.setting[config.currentSetting].slot[k] = assign;
        ShowSlotLabel(config.hDlg, k, assign);
        if (k + 1 < SLOT_COUNT) {
            SetFocus(boxes.hEdit[k + 1]);
        } else {
            HWND hOk = GetDlgItem(config.hDlg, IDB_OK);
            SetFocus(hOk);
            SendMessageA(hOk, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        }
    }
};

} // namespace

void CConfig::CaptureInput() {
    if (bCaptureRunning)
        return;
    bCaptureRunning = true;
    FocusedSlotSink sink = {*this, slotEditBoxes};
    RunCapturePass(*pInput, prevKeyboardState, prevPadDirs, prevPadButtons, trackedPadCount, sink);
    bCaptureRunning = false;
}
