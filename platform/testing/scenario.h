// Test driver: scenarios, which play a user in front of a modal dialog.
//
// A scenario is a list of steps written before the dialog runs. While the dialog's modal
// loop (or a message box's loop inside it) runs, each step is taken when the loop has
// nothing else to do: every message that a step causes is handled before the next step.
// Virtual time moves only in Ticks: Ticks(n) lets n × 10 ms pass, and every timer that is due
// meanwhile fires, one WM_TIMER at a time, so a 10 ms timer ticks exactly n times.
//
//     CScenario scenario;
//     scenario.Focus(IDC_ASSIGN_UP).PressKey(DIK_Z).Ticks(1).ReleaseKey(DIK_Z)
//         .Check([](const CDialogView& dialog) { EXPECT_EQ(dialog.Text(IDC_ASSIGN_UP), "Z"); })
//         .Click(IDB_CANCEL);
//     scenario.RunDialog(IDD_KEYCONFIG, Procedure);
//
// The test fails (GoogleTest) when a step cannot be taken (no such control, no message box
// to answer), when the loops are still running after the last step (a message box that the
// scenario did not answer, a dialog that did not end: both are given up, the box answering
// 0 and the dialog -1), and when the dialog ends with steps left. Nothing waits for ever.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/user/front_end_hook.h"

namespace platform::driver {

// Read access to the dialog that a scenario runs (the innermost open dialog), by control id.
class CDialogView {
public:
    explicit CDialogView(HWND hDlg);

    HWND Handle() const { return hDlg; }
    bool IsOpen() const;
    std::string Caption() const;
    HWND Item(int id) const;
    std::string Text(int id) const; // a drop-down list's text is its selected item
    DWORD Style(int id) const;
    int Selection(int id) const;                  // combo box or tab control, -1 for none
    std::vector<std::string> Items(int id) const; // combo box items or tab texts
    int FocusId() const; // the focused control of this dialog, 0 when the focus is elsewhere
    int DefaultButtonId() const; // the push button drawn as the default one, 0 for none
    HICON BigIcon() const;

private:
    HWND hDlg;
};

// Whether a message box is on top, and its text (Shift-JIS, as passed to MessageBoxA).
bool MessageBoxIsOpen();
std::string OpenMessageBoxText();

// Which of the two sees a key press first: the dialog manager (the key message) or
// DirectInput (the keyboard state, read at the next timer tick).
enum class SeenFirstBy { DialogManager, DirectInput };

class CScenario {
public:
    CScenario();
    ~CScenario();
    CScenario(const CScenario&) = delete;
    CScenario& operator=(const CScenario&) = delete;

    // The user moves the focus to a control, as the dialog manager does.
    CScenario& Focus(int id);
    // A key goes down: the DirectInput keyboard state and the key message to the focus.
    CScenario& PressKey(int scanCode, SeenFirstBy first = SeenFirstBy::DialogManager);
    CScenario& ReleaseKey(int scanCode);
    // Press, two ticks, release.
    CScenario& TapKey(int scanCode);
    // A mouse click on a control of the dialog.
    CScenario& Click(int id);
    // The close box of the dialog's caption.
    CScenario& CloseBox();
    // The user picks a tab of the dialog's tab control, or an item of a combo box.
    CScenario& ChooseTab(int index);
    CScenario& ChooseComboItem(int id, int index);
    // The user answers the message box on top with one of its buttons.
    CScenario& AnswerMessageBox(int button);
    // Pads of the DirectInput driver (platform/dinput/dinput_driver.h).
    CScenario& SetPadAxes(int pad, LONG rawX, LONG rawY);
    CScenario& SetPadButton(int pad, int button, bool down);
    CScenario& AttachPad(int pad);
    CScenario& DetachPad(int pad);
    // Lets `count` × 10 ms of virtual time pass.
    CScenario& Ticks(int count);
    // Looks at the dialog, or does anything at all at this point.
    CScenario& Check(std::function<void(const CDialogView&)> check);
    CScenario& Do(std::function<void()> action);

    // Runs `body` (which opens the dialog, e.g. the component's entry) with this scenario
    // driving the modal loops.
    void Run(const std::function<void()>& body);
    // Runs a dialog from the program's templates and returns its result.
    INT_PTR RunDialog(int templateId, DLGPROC procedure, LPARAM parameter = 0,
                      HWND owner = nullptr);

private:
    struct Step {
        std::string description;
        std::function<void()> action;
    };

    CScenario& Add(std::string description, std::function<void()> action);
    static bool Idle(void* pContext);
    bool Idle();
    void ReportWhatIsStillOpen();

    std::vector<Step> steps;
    std::size_t nextStep = 0;
    bool bWaiting = false;
    DWORD waitUntil = 0;
    ui::FrontEnd frontEnd;
};

} // namespace platform::driver
