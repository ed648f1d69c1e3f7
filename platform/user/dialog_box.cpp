// DialogBoxParamA, DialogBoxParamW and EndDialog: a modal dialog from a template in the
// program's resources. A dialog of the A function holds the template's texts as they come back
// from the ANSI code page (what it cannot hold becomes '?'); one of the W function holds them
// as the template has them.
#include <cstdio>
#include <deque>

#include "platform/user/dialog_manager.h"
#include "platform/user/dialog_template.h"
#include "platform/user/modal_loop.h"
#include "platform/kernel/module_resources.h"
#include "platform/user/window_text.h"
#include "platform/user/window_tree.h"

namespace platform {
namespace {

// The fonts that templates name; a handle stands for a face and a size.
struct Font {
    std::string face;
    int pointSize;
};
std::deque<Font> fonts;

HFONT FontFor(const std::string& face, int pointSize) {
    for (Font& font : fonts)
        if (font.face == face && font.pointSize == pointSize)
            return reinterpret_cast<HFONT>(&font);
    fonts.push_back({face, pointSize});
    return reinterpret_cast<HFONT>(&fonts.back());
}

std::u16string ThroughAnsi(const std::u16string& text, bool bUnicode) {
    return bUnicode ? text : FromAnsi(ToAnsi(text).c_str());
}

HWND CreateDialogFromTemplate(const DialogTemplate& dlgTemplate, HINSTANCE hInstance, HWND hOwner,
                              DLGPROC pProc, bool bUnicode) {
    Window& dialog = CreateWindowRecord(WindowKind::Dialog, hOwner);
    dialog.style = dlgTemplate.style & ~WS_VISIBLE; // shown once WM_INITDIALOG has run
    dialog.exStyle = dlgTemplate.exStyle;
    dialog.text = ThroughAnsi(dlgTemplate.caption, bUnicode);
    dialog.x = dlgTemplate.x;
    dialog.y = dlgTemplate.y;
    dialog.cx = dlgTemplate.cx;
    dialog.cy = dlgTemplate.cy;
    dialog.hInstance = hInstance;
    dialog.pDialogProc = pProc;
    dialog.fontFace = dlgTemplate.fontFace;
    dialog.pointSize = dlgTemplate.pointSize;
    HWND hDlg = dialog.hWnd;
    HFONT hFont = nullptr;
    if (dlgTemplate.style & DS_SETFONT) {
        hFont = FontFor(dlgTemplate.fontFace, dlgTemplate.pointSize);
        dialog.hFont = hFont;
        SendMessageA(hDlg, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
    }
    for (const DialogItemTemplate& item : dlgTemplate.items) {
        Window* owner = FindWindowRecord(hDlg);
        if (owner == nullptr)
            return nullptr; // the procedure destroyed its dialog
        Window& control = CreateWindowRecord(item.kind, hDlg, item.id);
        control.style = item.style;
        control.exStyle = item.exStyle;
        control.x = item.x;
        control.y = item.y;
        control.cx = item.cx;
        control.cy = item.cy;
        control.hInstance = hInstance;
        // A drop-down list shows its selection, not a text of its own.
        if (item.kind != WindowKind::ComboBox)
            control.text = ThroughAnsi(item.text, bUnicode);
        if (owner->defaultId == 0 && IsPushButton(control) &&
            (control.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            owner->defaultId = control.id;
        if (hFont != nullptr)
            SendMessageA(control.hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
    }
    NotifyWindowsChanged();
    return hDlg;
}

} // namespace

bool RunModalWindow(HWND hDlg, HWND hPreviousFocus, INT_PTR& result) {
    Window* window = FindWindowRecord(hDlg);
    if (window == nullptr)
        return true;
    HWND hOwner = window->hParent;
    bool disabledOwner = hOwner != nullptr && IsWindowEnabled(hOwner);
    if (disabledOwner)
        EnableWindow(hOwner, FALSE);
    if (!window->bEnded) {
        window->style |= WS_VISIBLE;
        NotifyWindowsChanged();
    }
    bool completed = RunModalLoop(hDlg);
    if (Window* ended = FindWindowRecord(hDlg))
        result = ended->result;
    if (disabledOwner && IsWindow(hOwner))
        EnableWindow(hOwner, TRUE);
    DestroyWindowTree(hDlg);
    if (hPreviousFocus != nullptr && IsWindow(hPreviousFocus))
        SetFocus(hPreviousFocus);
    return completed;
}

} // namespace platform

namespace platform {
namespace {

INT_PTR RunDialogBox(const char* function, HINSTANCE hInstance, LPCSTR lpTemplateName,
                     HWND hWndParent, DLGPROC lpDialogFunc, LPARAM dwInitParam, bool bUnicode) {
    if (hWndParent != nullptr && !IsWindow(hWndParent)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    HRSRC hResource = FindResourceA(hInstance, lpTemplateName, RT_DIALOG);
    if (hResource == nullptr)
        return -1; // FindResourceA has set the last error
    HINSTANCE hModule = hInstance ? hInstance : ProgramInstance();
    auto* data = static_cast<const unsigned char*>(LockResource(LoadResource(hModule, hResource)));
    DialogTemplate dlgTemplate;
    std::string error;
    if (!ParseDialogTemplate(data, SizeofResource(hModule, hResource), dlgTemplate, error)) {
        std::fprintf(stderr, "platform: %s: %s\n", function, error.c_str());
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    HWND hPreviousFocus = GetFocus();
    // The windows keep the instance as given (a null one stays null).
    HWND hDlg =
        CreateDialogFromTemplate(dlgTemplate, hInstance, hWndParent, lpDialogFunc, bUnicode);
    if (hDlg == nullptr)
        return -1;
    HWND hFirst = GetNextDlgTabItem(hDlg, nullptr, FALSE);
    LRESULT setFocus =
        SendMessageA(hDlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(hFirst), dwInitParam);
    Window* dialog = FindWindowRecord(hDlg);
    if (dialog == nullptr)
        return -1;
    if (setFocus && !dialog->bEnded && hFirst != nullptr && IsWindow(hFirst))
        MoveDialogFocus(hDlg, hFirst);
    INT_PTR result = -1;
    return RunModalWindow(hDlg, hPreviousFocus, result) ? result : -1;
}

} // namespace
} // namespace platform

INT_PTR WINAPI DialogBoxParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent,
                               DLGPROC lpDialogFunc, LPARAM dwInitParam) {
    return platform::RunDialogBox("DialogBoxParamA", hInstance, lpTemplateName, hWndParent,
                                  lpDialogFunc, dwInitParam, false);
}

INT_PTR WINAPI DialogBoxParamW(HINSTANCE hInstance, LPCWSTR lpTemplateName, HWND hWndParent,
                               DLGPROC lpDialogFunc, LPARAM dwInitParam) {
    // Templates are found by number or by a name of the program's own characters.
    std::string name;
    if (!IS_INTRESOURCE(lpTemplateName))
        name = platform::ToShiftJis(platform::WideText(lpTemplateName));
    LPCSTR lpName =
        IS_INTRESOURCE(lpTemplateName) ? reinterpret_cast<LPCSTR>(lpTemplateName) : name.c_str();
    return platform::RunDialogBox("DialogBoxParamW", hInstance, lpName, hWndParent, lpDialogFunc,
                                  dwInitParam, true);
}

BOOL WINAPI EndDialog(HWND hDlg, INT_PTR nResult) {
    platform::Window* dialog = platform::FindWindowRecord(hDlg);
    if (dialog == nullptr || (dialog->kind != platform::WindowKind::Dialog &&
                              dialog->kind != platform::WindowKind::MessageBox)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // The loop ends when it next looks; the window disappears at once, and its controls
    // lose the focus (the window that had it before gets it back when the loop ends).
    dialog->bEnded = true;
    dialog->result = nResult;
    dialog->style &= ~WS_VISIBLE;
    platform::NotifyWindowsChanged();
    HWND hFocus = GetFocus();
    if (hFocus != nullptr && platform::TopLevelOf(hFocus) == hDlg)
        SetFocus(nullptr);
    return TRUE;
}
