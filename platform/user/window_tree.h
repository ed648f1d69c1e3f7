// The stand-in's windows: dialogs, message boxes and the controls in them, kept as plain
// records addressed by handle. Handles are never reused, so a stale one stays invalid.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

enum class WindowKind { Dialog, MessageBox, Button, Edit, Static, ComboBox, TabControl };

// Texts are kept as UTF-16, as Windows keeps them; the A functions convert through the ANSI
// code page on their way in and out (platform/user/window_text.h).
struct ListItem {
    std::u16string text;
    LPARAM data;
};

struct Window {
    HWND hWnd = nullptr;
    HWND hParent = nullptr; // a control's dialog; a top-level window's owner
    WindowKind kind = WindowKind::Dialog;
    int id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::u16string text;
    short x = 0, y = 0, cx = 0, cy = 0; // dialog units, relative to the dialog
    HINSTANCE hInstance = nullptr;
    HFONT hFont = nullptr;
    std::vector<HWND> children; // in template order
    std::vector<int> childIds;  // the id of each child, in the same order

    // Dialogs and message boxes
    DLGPROC pDialogProc = nullptr;
    bool bEnded = false;
    INT_PTR result = 0;
    int defaultId = 0; // the dialog's default push button (DM_GETDEFID), 0 for none
    HICON hIconBig = nullptr;
    HICON hIconSmall = nullptr;
    std::string fontFace; // Shift-JIS, as the template names it
    int pointSize = 0;
    UINT boxType = 0; // message boxes: the MB_ flags

    // Buttons
    bool bPushed = false;

    // Combo boxes (items) and tab controls (tabs)
    std::vector<ListItem> items;
    int selection = -1;
};

// The units every window's text has room for from its creation.
constexpr std::size_t ROOM_FOR_TEXT = 32;

// Creates a record with a fresh handle and its control id (which never changes); the caller
// fills in the rest.
Window& CreateWindowRecord(WindowKind kind, HWND hParent, int id = 0);

// Handles are FIRST_HANDLE, then every HANDLE_STEP up, never reused. The one index of the
// windows: the records of the windows made since the last platform reset, the first of them
// with handle `firstIndexedHandle`, in creation order, null once destroyed (look-ups in
// constant time: a modal loop and the capture look windows up many times a tick).
constexpr ULONG_PTR FIRST_HANDLE = 0x10004;
constexpr ULONG_PTR HANDLE_STEP = 4;
extern ULONG_PTR firstIndexedHandle;
extern std::vector<std::unique_ptr<Window>> windowsByNumber;

// Looks a handle up; null for null, stale or unknown handles.
inline Window* FindWindowRecord(HWND hWnd) {
    ULONG_PTR handle = reinterpret_cast<ULONG_PTR>(hWnd);
    if (handle < firstIndexedHandle || (handle - firstIndexedHandle) % HANDLE_STEP != 0)
        return nullptr;
    std::size_t number = (handle - firstIndexedHandle) / HANDLE_STEP;
    return number < windowsByNumber.size() ? windowsByNumber[number].get() : nullptr;
}

// Sends WM_DESTROY to the window and then to its children, drops their timers and queued
// messages and frees the records. Focus inside the tree is lost.
void DestroyWindowTree(HWND hWnd);

// Takes the focus from a window that is being destroyed, without messages (focus.cpp).
void ForgetFocusIn(HWND hWnd);

// The dialog or message box that holds a window (itself for a top-level window).
HWND TopLevelOf(HWND hWnd);

// True when the window and its top-level window are enabled.
bool AcceptsInput(HWND hWnd);

// The class name GetClassNameA reports.
const char* ClassNameOf(WindowKind kind);

// Tells the front end that something it may draw has changed.
void NotifyWindowsChanged();

} // namespace platform
