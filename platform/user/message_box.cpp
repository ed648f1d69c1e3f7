// MessageBoxA and MessageBoxW. Every box is recorded. With a front end or a scenario installed the
// box is a window of its own with a modal loop, which goes on dispatching the other windows'
// messages and timer ticks; without one it is answered at once with the auto-answer.
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "platform/user/controls.h"
#include "platform/user/dialog_manager.h"
#include "platform/user/user_driver.h"
#include "platform/common/service_resets.h"
#include "platform/common/unsupported.h"
#include "platform/user/front_end_hook.h"
#include "platform/user/window_text.h"
#include "platform/user/window_tree.h"
#include "platform/user/window_view.h"

namespace platform {
namespace {

std::vector<driver::MessageBoxRecord> boxes;
int autoAnswer = IDOK;

struct ButtonSet {
    UINT type; // the MB_ button set
    int count;
    int ids[2]; // left to right
};

// The button sets that the stand-in shows.
const ButtonSet kButtonSets[] = {
    {MB_OK, 1, {IDOK}},
    {MB_OKCANCEL, 2, {IDOK, IDCANCEL}},
    {MB_YESNO, 2, {IDYES, IDNO}},
};

const ButtonSet* FindButtonSet(UINT type) {
    for (const ButtonSet& set : kButtonSets)
        if (set.type == (type & MB_TYPEMASK))
            return &set;
    return nullptr;
}

// The button texts of a Japanese system.
const char16_t* ButtonText(int id) {
    switch (id) {
    case IDOK:
        return u"OK";
    case IDCANCEL:
        return u"キャンセル";
    case IDYES:
        return u"はい(&Y)";
    case IDNO:
        return u"いいえ(&N)";
    }
    return u"";
}

bool HasButton(const Window& box, int id) {
    for (HWND hChild : box.children)
        if (Window* child = FindWindowRecord(hChild))
            if (child->kind == WindowKind::Button && child->id == id)
                return true;
    return false;
}

// The box in dialog units: the text above, the buttons in a row below it.
HWND CreateBoxWindow(HWND hOwner, const std::u16string& text, const std::u16string& caption,
                     UINT type) {
    const ButtonSet& set = *FindButtonSet(type);
    int defaultIndex = int((type & MB_DEFMASK) >> 8);
    if (defaultIndex >= set.count)
        defaultIndex = 0;
    Window& box = CreateWindowRecord(WindowKind::MessageBox, hOwner);
    box.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    box.text = caption;
    box.boxType = type;
    box.defaultId = set.ids[defaultIndex];
    HWND hBox = box.hWnd;
    short textWidth = short(4 * ToShiftJis(text).size() + 8);
    short buttonsWidth = short(set.count * 55 - 5);
    short width = short((textWidth > buttonsWidth ? textWidth : buttonsWidth) + 20);
    box.cx = width;
    box.cy = 60;

    Window& label = CreateWindowRecord(WindowKind::Static, hBox, 0xFFFF);
    label.style = WS_CHILD | WS_VISIBLE | SS_LEFT;
    label.text = text;
    label.x = 10;
    label.y = 10;
    label.cx = short(width - 20);
    label.cy = 16;
    for (int i = 0; i < set.count; ++i) {
        Window& button = CreateWindowRecord(WindowKind::Button, hBox, set.ids[i]);
        button.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP |
                       (i == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        button.text = ButtonText(set.ids[i]);
        button.x = short(width - buttonsWidth - 10 + i * 55);
        button.y = 36;
        button.cx = 50;
        button.cy = 14;
    }
    NotifyWindowsChanged();
    return hBox;
}

} // namespace

void ResetMessageBoxes() {
    boxes.clear();
    autoAnswer = IDOK;
}

LRESULT MessageBoxWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window& box = *FindWindowRecord(hWnd);
    switch (message) {
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        // Esc and the close box answer IDCANCEL when there is a Cancel button, IDOK for a
        // box with OK alone, and nothing otherwise.
        if (id == IDCANCEL && !HasButton(box, IDCANCEL))
            id = (box.boxType & MB_TYPEMASK) == MB_OK ? IDOK : 0;
        if (id != 0 && HasButton(box, id))
            EndDialog(hWnd, id);
        return 0;
    }
    case WM_CLOSE:
        SendMessageA(hWnd, WM_COMMAND, IDCANCEL, 0);
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE)
            SendMessageA(hWnd, WM_CLOSE, 0, 0);
        return 0;
    case DM_GETDEFID:
        return MAKELONG(box.defaultId, DC_HASDEFID);
    }
    return DefaultWindowProc(box, message, wParam, lParam);
}

} // namespace platform

namespace platform::driver {

const std::vector<MessageBoxRecord>& MessageBoxesShown() {
    return boxes;
}
void ClearMessageBoxes() {
    boxes.clear();
}
void SetMessageBoxAutoAnswer(int answer) {
    autoAnswer = answer;
}

} // namespace platform::driver

namespace platform {
namespace {

int ShowMessageBox(const char* function, HWND hWnd, driver::MessageBoxRecord record, UINT uType) {
    if ((uType & MB_TYPEMASK) > MB_CANCELTRYCONTINUE) {
        std::fprintf(stderr, "platform: %s: unknown button set 0x%X\n", function,
                     unsigned(uType & MB_TYPEMASK));
        SetLastError(ERROR_INVALID_MSGBOX_STYLE);
        return 0;
    }
    if (FindButtonSet(uType) == nullptr) {
        ReportUnsupported(function, "the button set " + std::to_string(uType & MB_TYPEMASK));
        return 0;
    }
    record.owner = hWnd;
    record.type = uType;
    record.answer = 0;
    record.cursorCountWhileShown = driver::CursorDisplayCount();
    if (record.captionIsNull)
        record.wideCaption = u"エラー"; // what a null caption shows
    boxes.push_back(record);
    std::size_t index = boxes.size() - 1;
    // Answered at once, the owner is only recorded: tests may name any handle.
    if (ui::InstalledFrontEnd() == nullptr) {
        boxes[index].answer = autoAnswer;
        return autoAnswer;
    }
    if (hWnd != nullptr && !IsWindow(hWnd)) {
        std::fprintf(stderr, "platform: %s: the owner is not a window\n", function);
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }

    // A task-modal box without an owner disables the thread's other windows meanwhile.
    std::vector<HWND> disabled;
    if (hWnd == nullptr && (uType & MB_TASKMODAL))
        for (HWND hTop : ui::TopLevelWindows())
            if (IsWindowEnabled(hTop)) {
                EnableWindow(hTop, FALSE);
                disabled.push_back(hTop);
            }
    HWND hPreviousFocus = GetFocus();
    HWND hBox = CreateBoxWindow(hWnd, record.wideText, record.wideCaption, uType);
    MoveDialogFocus(hBox, GetDlgItem(hBox, FindWindowRecord(hBox)->defaultId));
    INT_PTR result = 0;
    int answer = RunModalWindow(hBox, hPreviousFocus, result) ? int(result) : 0;
    for (HWND hTop : disabled)
        if (IsWindow(hTop))
            EnableWindow(hTop, TRUE);
    if (index < boxes.size())
        boxes[index].answer = answer;
    return answer;
}

} // namespace
} // namespace platform

int WINAPI MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
    platform::driver::MessageBoxRecord record;
    record.bUnicode = false;
    record.text = lpText ? lpText : "";
    record.captionIsNull = lpCaption == nullptr;
    record.caption = lpCaption ? lpCaption : "";
    record.wideText = platform::FromAnsi(lpText);
    record.wideCaption = platform::FromAnsi(lpCaption);
    return platform::ShowMessageBox("MessageBoxA", hWnd, record, uType);
}

int WINAPI MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType) {
    platform::driver::MessageBoxRecord record;
    record.bUnicode = true;
    record.wideText = platform::WideText(lpText);
    record.wideCaption = platform::WideText(lpCaption);
    record.text = platform::ToShiftJis(record.wideText);
    record.captionIsNull = lpCaption == nullptr;
    record.caption = platform::ToShiftJis(record.wideCaption);
    return platform::ShowMessageBox("MessageBoxW", hWnd, record, uType);
}
