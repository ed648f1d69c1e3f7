#include "platform/testing/scenario.h"

#include <gtest/gtest.h>

#include "platform/dinput/dinput_driver.h"
#include "platform/common/text_codec.h"
#include "platform/user/user_input.h"
#include "platform/kernel/virtual_clock.h"
#include "platform/user/timers.h"
#include "platform/user/window_view.h"

namespace platform::driver {
namespace {

const DWORD kTickMilliseconds = 10;

bool IsKind(HWND hWnd, WindowKind kind) {
    ui::WindowView view;
    return ui::ViewWindow(hWnd, view) && view.kind == kind;
}

// The window that the user's input goes to, and the innermost dialog.
HWND InnermostModal() {
    std::vector<HWND> modal = ui::ModalWindows();
    return modal.empty() ? nullptr : modal.back();
}

// A dialog whose loop has not started yet (a message box during WM_INITDIALOG) counts too.
HWND InnermostDialog() {
    std::vector<HWND> modal = ui::ModalWindows();
    for (std::size_t i = modal.size(); i-- > 0;)
        if (IsKind(modal[i], WindowKind::Dialog))
            return modal[i];
    std::vector<HWND> windows = ui::TopLevelWindows();
    for (std::size_t i = windows.size(); i-- > 0;)
        if (IsKind(windows[i], WindowKind::Dialog))
            return windows[i];
    return nullptr;
}

std::string Utf8Text(HWND hWnd) {
    ui::WindowView view;
    return ui::ViewWindow(hWnd, view) ? Cp932ToUtf8(view.text) : std::string();
}

// The box's message text is its static control.
std::string BoxText(HWND hBox) {
    for (HWND hChild : ui::ChildWindows(hBox))
        if (IsKind(hChild, WindowKind::Static))
            return Utf8Text(hChild);
    return std::string();
}

HWND OpenBox() {
    HWND hTop = InnermostModal();
    return IsKind(hTop, WindowKind::MessageBox) ? hTop : nullptr;
}

} // namespace

CDialogView::CDialogView(HWND hDlg) : hDlg(hDlg) {}

bool CDialogView::IsOpen() const {
    return IsWindow(hDlg) && IsWindowVisible(hDlg);
}

std::string CDialogView::Caption() const {
    ui::WindowView view;
    return ui::ViewWindow(hDlg, view) ? view.text : std::string();
}

HWND CDialogView::Item(int id) const {
    for (HWND hChild : ui::ChildWindows(hDlg)) {
        ui::WindowView view;
        if (ui::ViewWindow(hChild, view) && view.id == id)
            return hChild;
    }
    ADD_FAILURE() << "the dialog has no control " << id;
    return nullptr;
}

std::string CDialogView::Text(int id) const {
    ui::WindowView view;
    return ui::ViewWindow(Item(id), view) ? view.text : std::string();
}

DWORD CDialogView::Style(int id) const {
    ui::WindowView view;
    return ui::ViewWindow(Item(id), view) ? view.style : 0;
}

int CDialogView::Selection(int id) const {
    ui::WindowView view;
    return ui::ViewWindow(Item(id), view) ? view.selection : -1;
}

std::vector<std::string> CDialogView::Items(int id) const {
    ui::WindowView view;
    return ui::ViewWindow(Item(id), view) ? view.items : std::vector<std::string>();
}

int CDialogView::FocusId() const {
    HWND hFocus = GetFocus();
    ui::WindowView view;
    if (hFocus == nullptr || !ui::ViewWindow(hFocus, view) || view.hParent != hDlg)
        return 0;
    return view.id;
}

int CDialogView::DefaultButtonId() const {
    for (HWND hChild : ui::ChildWindows(hDlg)) {
        ui::WindowView view;
        if (ui::ViewWindow(hChild, view) && view.bDefaultButton)
            return view.id;
    }
    return 0;
}

HICON CDialogView::BigIcon() const {
    return reinterpret_cast<HICON>(SendMessageA(hDlg, WM_GETICON, ICON_BIG, 0));
}

bool MessageBoxIsOpen() {
    return OpenBox() != nullptr;
}

std::string OpenMessageBoxText() {
    HWND hBox = OpenBox();
    for (HWND hChild : ui::ChildWindows(hBox)) {
        ui::WindowView view;
        if (ui::ViewWindow(hChild, view) && view.kind == WindowKind::Static)
            return view.text;
    }
    return std::string();
}

CScenario::CScenario() : frontEnd{&CScenario::Idle, nullptr, this} {}

CScenario::~CScenario() = default;

CScenario& CScenario::Add(std::string description, std::function<void()> action) {
    steps.push_back({std::move(description), std::move(action)});
    return *this;
}

// A control of the innermost dialog, or a failure that names the step.
static HWND ControlOrFail(int id, const std::string& step) {
    HWND hDlg = InnermostDialog();
    HWND hControl = hDlg ? GetDlgItem(hDlg, id) : nullptr;
    if (hControl == nullptr)
        ADD_FAILURE() << "scenario step " << step << ": "
                      << (hDlg ? "no control " : "no dialog for control ") << id;
    return hControl;
}

CScenario& CScenario::Focus(int id) {
    std::string step = "Focus(" + std::to_string(id) + ")";
    return Add(step, [id, step] {
        if (HWND hControl = ControlOrFail(id, step))
            ui::PostFocusMove(hControl);
    });
}

CScenario& CScenario::PressKey(int scanCode, SeenFirstBy first) {
    std::string step = "PressKey(" + std::to_string(scanCode) + ")";
    if (first == SeenFirstBy::DialogManager)
        return Add(step, [scanCode] {
            SetKeyboardKey(scanCode, true);
            ui::PostKeyDown(scanCode);
        });
    Add(step + " for DirectInput", [scanCode] { SetKeyboardKey(scanCode, true); });
    Ticks(1);
    return Add(step + " for the dialog manager", [scanCode] { ui::PostKeyDown(scanCode); });
}

CScenario& CScenario::ReleaseKey(int scanCode) {
    return Add("ReleaseKey(" + std::to_string(scanCode) + ")", [scanCode] {
        SetKeyboardKey(scanCode, false);
        ui::PostKeyUp(scanCode);
    });
}

CScenario& CScenario::TapKey(int scanCode) {
    return PressKey(scanCode).Ticks(2).ReleaseKey(scanCode);
}

CScenario& CScenario::Click(int id) {
    std::string step = "Click(" + std::to_string(id) + ")";
    return Add(step, [id, step] {
        if (HWND hControl = ControlOrFail(id, step))
            ui::PostClick(hControl);
    });
}

CScenario& CScenario::CloseBox() {
    return Add("CloseBox()", [] {
        if (HWND hDlg = InnermostDialog())
            ui::PostCloseBox(hDlg);
        else
            ADD_FAILURE() << "scenario step CloseBox(): no dialog is open";
    });
}

CScenario& CScenario::ChooseTab(int index) {
    std::string step = "ChooseTab(" + std::to_string(index) + ")";
    return Add(step, [index, step] {
        HWND hDlg = InnermostDialog();
        for (HWND hChild : ui::ChildWindows(hDlg))
            if (IsKind(hChild, WindowKind::TabControl)) {
                ui::PostTabChoice(hChild, index);
                return;
            }
        ADD_FAILURE() << "scenario step " << step << ": the dialog has no tab control";
    });
}

CScenario& CScenario::ChooseComboItem(int id, int index) {
    std::string step = "ChooseComboItem(" + std::to_string(id) + ", " + std::to_string(index) + ")";
    return Add(step, [id, index, step] {
        if (HWND hCombo = ControlOrFail(id, step))
            ui::PostComboChoice(hCombo, index);
    });
}

CScenario& CScenario::AnswerMessageBox(int button) {
    std::string step = "AnswerMessageBox(" + std::to_string(button) + ")";
    return Add(step, [button, step] {
        HWND hBox = OpenBox();
        if (hBox == nullptr) {
            ADD_FAILURE() << "scenario step " << step << ": no message box is open";
            return;
        }
        HWND hButton = GetDlgItem(hBox, button);
        if (hButton == nullptr) {
            ADD_FAILURE() << "scenario step " << step << ": the message box \"" << BoxText(hBox)
                          << "\" has no button " << button;
            return;
        }
        ui::PostClick(hButton);
    });
}

CScenario& CScenario::SetPadAxes(int pad, LONG rawX, LONG rawY) {
    return Add("SetPadAxes(" + std::to_string(pad) + ")",
               [=] { platform::driver::SetPadAxes(pad, rawX, rawY); });
}

CScenario& CScenario::SetPadButton(int pad, int button, bool down) {
    return Add("SetPadButton(" + std::to_string(pad) + ", " + std::to_string(button) + ")",
               [=] { platform::driver::SetPadButton(pad, button, down); });
}

CScenario& CScenario::AttachPad(int pad) {
    return Add("AttachPad(" + std::to_string(pad) + ")",
               [pad] { platform::driver::AttachPad(pad); });
}

CScenario& CScenario::DetachPad(int pad) {
    return Add("DetachPad(" + std::to_string(pad) + ")",
               [pad] { platform::driver::DetachPad(pad); });
}

CScenario& CScenario::Ticks(int count) {
    return Add("Ticks(" + std::to_string(count) + ")", [this, count] {
        bWaiting = true;
        waitUntil = VirtualNow() + DWORD(count) * kTickMilliseconds;
    });
}

CScenario& CScenario::Check(std::function<void(const CDialogView&)> check) {
    return Add("Check", [check] { check(CDialogView(InnermostDialog())); });
}

CScenario& CScenario::Do(std::function<void()> action) {
    return Add("Do", std::move(action));
}

bool CScenario::Idle(void* pContext) {
    return static_cast<CScenario*>(pContext)->Idle();
}

bool CScenario::Idle() {
    for (;;) {
        if (bWaiting) {
            DWORD now = VirtualNow();
            if (now < waitUntil) {
                DWORD next = waitUntil;
                DWORD due = 0;
                if (NextTimerDue(due) && due > now && due < next)
                    next = due;
                AdvanceVirtualTimeTo(next);
                return true;
            }
            bWaiting = false;
        }
        if (nextStep >= steps.size()) {
            ReportWhatIsStillOpen();
            return false;
        }
        // The step may open a message box whose loop takes the following steps.
        std::function<void()> action = steps[nextStep++].action;
        action();
        if (!bWaiting)
            return true;
    }
}

void CScenario::ReportWhatIsStillOpen() {
    HWND hTop = InnermostModal();
    if (IsKind(hTop, WindowKind::MessageBox))
        ADD_FAILURE() << "a message box is still open after the scenario's last step; the "
                         "scenario did not answer it: \""
                      << BoxText(hTop) << "\" (caption \"" << Utf8Text(hTop) << "\")";
    else if (hTop != nullptr)
        ADD_FAILURE() << "the dialog \"" << Utf8Text(hTop)
                      << "\" is still open after the scenario's last step";
}

void CScenario::Run(const std::function<void()>& body) {
    const ui::FrontEnd* previous = ui::InstallFrontEnd(&frontEnd);
    body();
    ui::InstallFrontEnd(previous);
    if (nextStep < steps.size())
        ADD_FAILURE() << "the dialog ended before scenario step " << nextStep + 1 << " of "
                      << steps.size() << " (" << steps[nextStep].description << ")";
}

INT_PTR CScenario::RunDialog(int templateId, DLGPROC procedure, LPARAM parameter, HWND owner) {
    INT_PTR result = 0;
    Run([&] {
        result =
            DialogBoxParamA(nullptr, MAKEINTRESOURCEA(templateId), owner, procedure, parameter);
    });
    return result;
}

} // namespace platform::driver
