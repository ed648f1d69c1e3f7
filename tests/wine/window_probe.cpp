// Lists the visible top-level windows of the desktop and their controls, for the end-to-end
// scripts that watch another program from outside. One line per window, fields split by tabs:
//   top    <hwnd> <class> <x,y,w,h> <text> <owner hwnd>
//   child  <hwnd> <parent hwnd> <id> <class> <x,y,w,h> <focus 0|1> <text>
// Texts are the ANSI (code page 932) bytes as the windows hold them; rectangles are in screen
// pixels. A control's text is asked for with WM_GETTEXT, which the system carries across
// processes (GetWindowText only reads captions of other processes' windows).
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <stdio.h>

namespace {

const UINT kTextTimeoutMs = 2000;

void PrintRect(HWND hWnd) {
    RECT rc{};
    GetWindowRect(hWnd, &rc);
    printf("%ld,%ld,%ld,%ld", rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
}

void PrintText(HWND hWnd) {
    char szText[512] = "";
    DWORD_PTR copied = 0;
    if (SendMessageTimeoutA(hWnd, WM_GETTEXT, sizeof szText, reinterpret_cast<LPARAM>(szText),
                            SMTO_ABORTIFHUNG, kTextTimeoutMs, &copied) == 0)
        szText[0] = '\0';
    for (char* p = szText; *p; ++p) // keep one window on one line
        if (*p == '\t' || *p == '\r' || *p == '\n')
            *p = ' ';
    fputs(szText, stdout);
}

struct TopWindow {
    HWND hWnd;
    HWND hFocus; // the control with the keyboard focus in the window's thread
};

BOOL CALLBACK PrintChild(HWND hWnd, LPARAM lParam) {
    const TopWindow* pTop = reinterpret_cast<const TopWindow*>(lParam);
    char szClass[128] = "";
    GetClassNameA(hWnd, szClass, sizeof szClass);
    printf("child\t%p\t%p\t%d\t%s\t", static_cast<void*>(hWnd), static_cast<void*>(GetParent(hWnd)),
           GetDlgCtrlID(hWnd), szClass);
    PrintRect(hWnd);
    printf("\t%d\t", hWnd == pTop->hFocus ? 1 : 0);
    PrintText(hWnd);
    fputc('\n', stdout);
    return TRUE;
}

BOOL CALLBACK PrintTop(HWND hWnd, LPARAM) {
    if (!IsWindowVisible(hWnd))
        return TRUE;
    char szClass[128] = "";
    GetClassNameA(hWnd, szClass, sizeof szClass);
    printf("top\t%p\t%s\t", static_cast<void*>(hWnd), szClass);
    PrintRect(hWnd);
    fputc('\t', stdout);
    PrintText(hWnd);
    printf("\t%p\n", static_cast<void*>(GetWindow(hWnd, GW_OWNER)));

    TopWindow top{hWnd, nullptr};
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(hWnd, nullptr), &info))
        top.hFocus = info.hwndFocus;
    EnumChildWindows(hWnd, PrintChild, reinterpret_cast<LPARAM>(&top));
    return TRUE;
}

} // namespace

int main() {
    _setmode(_fileno(stdout), _O_BINARY); // plain \n line ends
    EnumWindows(PrintTop, 0);
    fflush(stdout);
    return 0;
}
