// Runs the IDD_KEYCONFIG template with a test procedure. After WM_INITDIALOG a 10 ms timer
// runs one step per tick; the dialog ends with kStepsDone after the last step. Everything
// else the procedure sees is logged, so a test can check it once the dialog has ended.
#pragma once

#include <functional>
#include <vector>

#include "platform/platform.h"

namespace conformance {

const INT_PTR kStepsDone = 77;
const UINT_PTR kStepTimer = 0x5150;

struct Command {
    int id;
    int code;
    bool operator==(const Command& other) const { return id == other.id && code == other.code; }
};

struct DialogScript {
    // The instance that DialogBoxParamA (or W) is given.
    HINSTANCE instance = nullptr;
    // DialogBoxParamW in place of DialogBoxParamA.
    bool bUnicode = false;
    // WM_INITDIALOG: what the procedure returns (TRUE when not set).
    std::function<INT_PTR(HWND hDlg)> onInit;
    // One step per tick of the step timer.
    std::vector<std::function<void(HWND hDlg)>> steps;
};

struct DialogLog {
    std::vector<UINT> lifecycle;        // WM_SETFONT, WM_INITDIALOG, WM_DESTROY in order
    std::vector<Command> commands;      // WM_COMMAND: control id and notification code
    std::vector<UINT> tabNotifications; // WM_NOTIFY codes from IDC_SETTING_TAB
    std::vector<UINT> appMessages;      // messages in the WM_APP range
};

INT_PTR RunKeyConfigTemplate(const DialogScript& script, DialogLog& log);

// The commands with the given notification code.
std::vector<int> CommandIds(const DialogLog& log, int code);

// A key press that a test posts to the focused control, as the system queues it.
void PostKey(UINT virtualKey);

// The id of the control that has the focus, 0 when none does.
int FocusId();

} // namespace conformance
