// Lists the visible top-level windows of the desktop and their controls, for the end-to-end
// scripts that watch another program from outside. One line per window, fields split by tabs:
//   top    <hwnd> <class> <x,y,w,h> <text> <owner hwnd> <foreground 0|1> <keys 0|1>
//   child  <hwnd> <parent hwnd> <id> <class> <x,y,w,h> <focus 0|1> <text>
// Texts are code page 932 bytes, converted from the windows' own (UTF-16) texts; rectangles
// are in screen pixels. "foreground" says the window is the system's foreground window; "keys"
// that it is and the keyboard focus of its thread is the window or one of its descendants, so
// that a key pressed now comes to it as WM_KEYDOWN. A control's text is asked for with
// WM_GETTEXT, which the system carries across processes (GetWindowText only reads captions of
// other processes' windows).
//
// window_probe.exe --icon-groups PROGRAM.exe lists the program's icon groups instead, one a
// line, in the order of its resource directory, the first being the one Windows shows: a
// named group by its name, a numbered one as #id.
//
// window_probe.exe --icon-pixels PROGRAM.exe GROUP draws the program's icon GROUP (a name, or
// #id) as LoadIcon finds it under the locale in effect, 32 x 32 on white, and prints its
// pixels: 32 lines of 32 RRGGBB words, top row first.
//
// window_probe.exe --menus PROGRAM.exe lists the program's menus, each as "#id language" (4 hex
// digits) and then its items, one a line: the text after two spaces per level of popup, a
// separator as "-". (Wine reads no menu of another process, so the menus come from the file.)
//
// window_probe.exe --device-change CAPTION posts WM_DEVICECHANGE (DBT_DEVNODES_CHANGED) to the
// top-level window with that caption, as the system does when a device comes or goes.
//
// window_probe.exe --hold FILE opens FILE without sharing, as another program that holds it
// does, prints "held", and keeps it open until FILE.release exists (at most two minutes).
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

const UINT kTextTimeoutMs = 2000;

void PrintRect(HWND hWnd) {
    RECT rc{};
    GetWindowRect(hWnd, &rc);
    printf("%ld,%ld,%ld,%ld", rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
}

// The text in code page 932 whatever the system's code page, so that a window that set its
// text through the W functions reads the same under any locale.
void PrintText(HWND hWnd) {
    WCHAR szWide[512] = L"";
    char szText[1024] = "";
    DWORD_PTR copied = 0;
    if (SendMessageTimeoutW(hWnd, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(szWide),
                            SMTO_ABORTIFHUNG, kTextTimeoutMs, &copied) == 0 ||
        WideCharToMultiByte(932, 0, szWide, -1, szText, sizeof szText, nullptr, nullptr) == 0)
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
    printf("\t%p", static_cast<void*>(GetWindow(hWnd, GW_OWNER)));

    TopWindow top{hWnd, nullptr};
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(hWnd, nullptr), &info))
        top.hFocus = info.hwndFocus;
    bool bForeground = GetForegroundWindow() == hWnd;
    bool bFocusInside = top.hFocus == hWnd || (top.hFocus != nullptr && IsChild(hWnd, top.hFocus));
    printf("\t%d\t%d\n", bForeground ? 1 : 0, bForeground && bFocusInside ? 1 : 0);
    EnumChildWindows(hWnd, PrintChild, reinterpret_cast<LPARAM>(&top));
    return TRUE;
}

BOOL CALLBACK PrintIconGroup(HMODULE, LPCSTR, LPSTR pszName, LONG_PTR) {
    if (IS_INTRESOURCE(pszName))
        printf("#%u\n", unsigned(reinterpret_cast<ULONG_PTR>(pszName)));
    else
        printf("%s\n", pszName);
    return TRUE;
}

// The program's resources, or null (and a message) when it cannot be read.
HMODULE LoadProgramData(const char* pszProgram) {
    HMODULE hModule = LoadLibraryExA(pszProgram, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (hModule == nullptr)
        fprintf(stderr, "cannot load %s\n", pszProgram);
    return hModule;
}

int PrintIconGroups(const char* pszProgram) {
    HMODULE hModule = LoadProgramData(pszProgram);
    if (hModule == nullptr)
        return 1;
    EnumResourceNamesA(hModule, RT_GROUP_ICON, PrintIconGroup, 0);
    FreeLibrary(hModule);
    return 0;
}

int PrintIconPixels(const char* pszProgram, const char* pszGroup) {
    const int kSize = 32;
    HMODULE hModule = LoadProgramData(pszProgram);
    if (hModule == nullptr)
        return 1;
    LPCSTR pszName = pszGroup[0] == '#' ? MAKEINTRESOURCEA(atoi(pszGroup + 1)) : pszGroup;
    HICON hIcon = LoadIconA(hModule, pszName);
    if (hIcon == nullptr) {
        fprintf(stderr, "%s has no icon %s\n", pszProgram, pszGroup);
        return 1;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kSize;
    info.bmiHeader.biHeight = -kSize; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    HDC hDC = CreateCompatibleDC(nullptr);
    HBITMAP hBitmap = CreateDIBSection(hDC, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (hDC == nullptr || hBitmap == nullptr) {
        fprintf(stderr, "cannot make a bitmap\n");
        return 1;
    }
    HGDIOBJ hOld = SelectObject(hDC, hBitmap);
    memset(pBits, 0xFF, kSize * kSize * 4);
    DrawIconEx(hDC, 0, 0, hIcon, kSize, kSize, 0, nullptr, DI_NORMAL);
    GdiFlush();
    const DWORD* pPixels = static_cast<const DWORD*>(pBits);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            printf("%06lX%c", pPixels[y * kSize + x] & 0xFFFFFFUL, x + 1 < kSize ? ' ' : '\n');
    SelectObject(hDC, hOld);
    DeleteObject(hBitmap);
    DeleteDC(hDC);
    FreeLibrary(hModule);
    return 0;
}

void PrintMenu(HMENU hMenu, int depth) {
    int count = GetMenuItemCount(hMenu);
    for (int i = 0; i < count; ++i) {
        WCHAR szWide[256] = L"";
        char szText[512] = "";
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU;
        item.dwTypeData = szWide;
        item.cch = 256;
        if (!GetMenuItemInfoW(hMenu, UINT(i), TRUE, &item))
            continue;
        WideCharToMultiByte(932, 0, szWide, -1, szText, sizeof szText, nullptr, nullptr);
        printf("%*s%s\n", 2 * depth, "", (item.fType & MFT_SEPARATOR) ? "-" : szText);
        if (item.hSubMenu != nullptr)
            PrintMenu(item.hSubMenu, depth + 1);
    }
}

BOOL CALLBACK PrintMenuLanguage(HMODULE hModule, LPCSTR pszType, LPCSTR pszName, WORD language,
                                LONG_PTR) {
    printf("#%u %04X\n", unsigned(reinterpret_cast<ULONG_PTR>(pszName)), unsigned(language));
    HRSRC hResource = FindResourceExA(hModule, pszType, pszName, language);
    HGLOBAL hData = hResource != nullptr ? LoadResource(hModule, hResource) : nullptr;
    HMENU hMenu = hData != nullptr ? LoadMenuIndirectW(LockResource(hData)) : nullptr;
    if (hMenu != nullptr) {
        PrintMenu(hMenu, 1);
        DestroyMenu(hMenu);
    }
    return TRUE;
}

BOOL CALLBACK PrintMenuResource(HMODULE hModule, LPCSTR pszType, LPSTR pszName, LONG_PTR) {
    EnumResourceLanguagesA(hModule, pszType, pszName, PrintMenuLanguage, 0);
    return TRUE;
}

int PrintMenus(const char* pszProgram) {
    HMODULE hModule = LoadProgramData(pszProgram);
    if (hModule == nullptr)
        return 1;
    EnumResourceNamesA(hModule, RT_MENU, PrintMenuResource, 0);
    FreeLibrary(hModule);
    return 0;
}

int PostDeviceChange(const char* pszCaption) {
    const WPARAM kDevNodesChanged = 0x0007; // DBT_DEVNODES_CHANGED
    HWND hWnd = FindWindowA(nullptr, pszCaption);
    if (hWnd == nullptr || !PostMessageA(hWnd, WM_DEVICECHANGE, kDevNodesChanged, 0)) {
        fprintf(stderr, "no window \"%s\" to post to\n", pszCaption);
        return 1;
    }
    return 0;
}

int HoldFile(const char* pszFile) {
    HANDLE hFile = CreateFileA(pszFile, GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        fprintf(stderr, "%s cannot be opened: error %lu\n", pszFile, GetLastError());
        return 1;
    }
    printf("held\n");
    fflush(stdout);
    char szRelease[MAX_PATH];
    snprintf(szRelease, sizeof szRelease, "%s.release", pszFile);
    for (int i = 0; i < 2400 && GetFileAttributesA(szRelease) == INVALID_FILE_ATTRIBUTES; ++i)
        Sleep(50);
    CloseHandle(hFile);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    _setmode(_fileno(stdout), _O_BINARY); // plain \n line ends
    if (argc == 3 && strcmp(argv[1], "--icon-groups") == 0)
        return PrintIconGroups(argv[2]);
    if (argc == 4 && strcmp(argv[1], "--icon-pixels") == 0)
        return PrintIconPixels(argv[2], argv[3]);
    if (argc == 3 && strcmp(argv[1], "--menus") == 0)
        return PrintMenus(argv[2]);
    if (argc == 3 && strcmp(argv[1], "--device-change") == 0)
        return PostDeviceChange(argv[2]);
    if (argc == 3 && strcmp(argv[1], "--hold") == 0)
        return HoldFile(argv[2]);
    EnumWindows(PrintTop, 0);
    fflush(stdout);
    return 0;
}
