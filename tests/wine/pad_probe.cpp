// What DirectInput 7 and the window manager tell a program about game pads, for the Wine
// cases with virtual pads.
//
// pad_probe.exe --list prints the attached pads in enumeration order, one a line, fields split
// by tabs: "pad", the index, the instance name, the product name, guidProduct.Data1 (8 hex
// digits), then the state read with c_dfDIJoystick and X and Y in -100..100: "x=.. y=.. pov=..
// buttons=i,j,..". Names are code page 932 bytes.
//
// pad_probe.exe --wait-state INDEX STATE SECONDS acquires every pad, prints "acquired", and
// then reads pad INDEX until its state is STATE (exit code 0) or SECONDS have passed (1); its
// last line is "pad INDEX: <state>" (a read that failed: "read failed 0x........, acquire
// 0x........", with what Acquire answered then). (A pad just acquired reads neutral until its next
// report, so a case changes the pad once the probe says "acquired".)
//
// pad_probe.exe --focus-window shows "pad probe window", which takes the focus, and ends once
// it has lost it.
//
// pad_probe.exe --watch SECONDS shows two top-level windows, "pad watch notified" (which asks
// for HID interface notifications with RegisterDeviceNotification) and "pad watch plain"
// (which does not), and prints every WM_DEVICECHANGE either receives as
// "<window> wParam=0x.... [interface=<name>]" until SECONDS have passed; it prints "watching"
// once both windows are up.
#include <windows.h>

#include <dbt.h>
#include <dinput.h>
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

// {4D1E55B2-F16F-11CF-88CB-001111000030}: the HID device interface class.
const GUID kHidInterface = {
    0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};

DWORD g_settleMs = 0; // how long a pad stays acquired before its state is read

struct PadList {
    IDirectInput7A* pDirectInput;
    int count;
    IDirectInputDevice7A* ppPad[16]; // kept by --wait-state
};

void SetAxisRanges(IDirectInputDevice7A* pPad) {
    DIPROPRANGE range{};
    range.diph.dwSize = sizeof range;
    range.diph.dwHeaderSize = sizeof range.diph;
    range.diph.dwHow = DIPH_BYOFFSET;
    range.lMin = -100;
    range.lMax = 100;
    range.diph.dwObj = DIJOFS_X;
    pPad->SetProperty(DIPROP_RANGE, &range.diph);
    range.diph.dwObj = DIJOFS_Y;
    pPad->SetProperty(DIPROP_RANGE, &range.diph);
}

// "x=.. y=.. pov=.. buttons=i,j,.." of an acquired pad, or "read failed 0x........".
void StateText(IDirectInputDevice7A* pPad, char (&szText)[256]) {
    DIJOYSTATE state{};
    HRESULT hr = pPad->Poll();
    if (SUCCEEDED(hr))
        hr = pPad->GetDeviceState(sizeof state, &state);
    if (FAILED(hr)) {
        snprintf(szText, sizeof szText, "read failed 0x%08lX", static_cast<unsigned long>(hr));
        return;
    }
    int length = snprintf(szText, sizeof szText, "x=%ld y=%ld pov=%ld buttons=", state.lX, state.lY,
                          static_cast<long>(static_cast<LONG>(state.rgdwPOV[0])));
    const char* pszSeparator = "";
    for (int i = 0; i < 32; ++i) {
        if (state.rgbButtons[i] & 0x80) {
            length += snprintf(szText + length, sizeof szText - length, "%s%d", pszSeparator, i);
            pszSeparator = ",";
        }
    }
}

void PrintState(IDirectInputDevice7A* pPad) {
    SetAxisRanges(pPad);
    HRESULT hr = pPad->Acquire();
    if (FAILED(hr)) {
        printf("acquire failed 0x%08lX", static_cast<unsigned long>(hr));
        return;
    }
    if (g_settleMs > 0)
        Sleep(g_settleMs);
    char szText[256];
    StateText(pPad, szText);
    fputs(szText, stdout);
    pPad->Unacquire();
}

BOOL CALLBACK PrintPad(LPCDIDEVICEINSTANCEA pInstance, LPVOID pContext) {
    PadList* pList = static_cast<PadList*>(pContext);
    printf("pad\t%d\t%s\t%s\t%08lX\t", pList->count++, pInstance->tszInstanceName,
           pInstance->tszProductName, static_cast<unsigned long>(pInstance->guidProduct.Data1));
    IDirectInputDevice7A* pPad = nullptr;
    if (pList->pDirectInput->CreateDeviceEx(pInstance->guidInstance, IID_IDirectInputDevice7A,
                                            reinterpret_cast<LPVOID*>(&pPad), nullptr) != DI_OK ||
        pPad->SetDataFormat(&c_dfDIJoystick) != DI_OK ||
        pPad->SetCooperativeLevel(nullptr, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND) != DI_OK)
        printf("device set-up failed");
    else
        PrintState(pPad);
    if (pPad != nullptr)
        pPad->Release();
    printf("\n");
    return DIENUM_CONTINUE;
}

int ListPads() {
    PadList list{};
    if (DirectInputCreateEx(GetModuleHandleA(nullptr), DIRECTINPUT_VERSION, IID_IDirectInput7A,
                            reinterpret_cast<LPVOID*>(&list.pDirectInput), nullptr) != DI_OK) {
        fprintf(stderr, "DirectInputCreateEx failed\n");
        return 1;
    }
    list.pDirectInput->EnumDevices(DIDEVTYPE_JOYSTICK, PrintPad, &list, DIEDFL_ATTACHEDONLY);
    list.pDirectInput->Release();
    return 0;
}

BOOL CALLBACK KeepPad(LPCDIDEVICEINSTANCEA pInstance, LPVOID pContext) {
    PadList* pList = static_cast<PadList*>(pContext);
    if (pList->count < 16 &&
        pList->pDirectInput->CreateDeviceEx(pInstance->guidInstance, IID_IDirectInputDevice7A,
                                            reinterpret_cast<LPVOID*>(&pList->ppPad[pList->count]),
                                            nullptr) == DI_OK)
        ++pList->count;
    return DIENUM_CONTINUE;
}

// Acquires every pad, says "acquired", then reads pad INDEX every 10 ms until it reads STATE
// (exit code 0) or SECONDS have passed (1, with the last state read).
int WaitState(int index, const char* pszExpected, int seconds) {
    PadList list{};
    if (DirectInputCreateEx(GetModuleHandleA(nullptr), DIRECTINPUT_VERSION, IID_IDirectInput7A,
                            reinterpret_cast<LPVOID*>(&list.pDirectInput), nullptr) != DI_OK)
        return 2;
    list.pDirectInput->EnumDevices(DIDEVTYPE_JOYSTICK, KeepPad, &list, DIEDFL_ATTACHEDONLY);
    if (index < 0 || index >= list.count) {
        fprintf(stderr, "no pad %d (%d pads)\n", index, list.count);
        return 2;
    }
    for (int i = 0; i < list.count; ++i) {
        list.ppPad[i]->SetDataFormat(&c_dfDIJoystick);
        list.ppPad[i]->SetCooperativeLevel(nullptr, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND);
        SetAxisRanges(list.ppPad[i]);
        list.ppPad[i]->Acquire();
    }
    printf("acquired\n");
    fflush(stdout);
    char szText[256] = "";
    DWORD start = GetTickCount();
    int status = 1;
    while (GetTickCount() - start < static_cast<DWORD>(seconds) * 1000) {
        StateText(list.ppPad[index], szText);
        if (strncmp(szText, "read failed", 11) == 0) {
            // What a pad pulled out answers, and then Acquire.
            HRESULT hr = list.ppPad[index]->Acquire();
            size_t length = strlen(szText);
            snprintf(szText + length, sizeof szText - length, ", acquire 0x%08lX",
                     static_cast<unsigned long>(hr));
        }
        if (strcmp(szText, pszExpected) == 0) {
            status = 0;
            break;
        }
        Sleep(10);
    }
    printf("pad %d: %s\n", index, szText);
    for (int i = 0; i < list.count; ++i)
        list.ppPad[i]->Release();
    list.pDirectInput->Release();
    return status;
}

LRESULT CALLBACK WatchProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == WM_DEVICECHANGE) {
        char szCaption[64] = "";
        GetWindowTextA(hWnd, szCaption, sizeof szCaption);
        printf("%s wParam=0x%04lX", szCaption, static_cast<unsigned long>(wParam));
        const DEV_BROADCAST_HDR* pHeader = reinterpret_cast<const DEV_BROADCAST_HDR*>(lParam);
        if ((wParam == DBT_DEVICEARRIVAL || wParam == DBT_DEVICEREMOVECOMPLETE) &&
            pHeader != nullptr && pHeader->dbch_devicetype == DBT_DEVTYP_DEVICEINTERFACE) {
            const DEV_BROADCAST_DEVICEINTERFACE_A* pInterface =
                reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_A*>(lParam);
            // Wine sends the W form of the record even to a window that registered with the A
            // call: a name whose second byte is zero is UTF-16.
            if (pInterface->dbcc_name[0] != 0 && pInterface->dbcc_name[1] == 0)
                printf(" interface=%ls (UTF-16)",
                       reinterpret_cast<const wchar_t*>(pInterface->dbcc_name));
            else
                printf(" interface=%s", pInterface->dbcc_name);
        }
        printf("\n");
        fflush(stdout);
        return TRUE;
    }
    if (uMsg == WM_TIMER) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

int Watch(int seconds) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = WatchProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "KeyconfigPadWatch";
    if (RegisterClassA(&wc) == 0)
        return 1;
    HWND hNotified = CreateWindowExA(0, wc.lpszClassName, "pad watch notified", WS_OVERLAPPEDWINDOW,
                                     0, 0, 200, 80, nullptr, nullptr, wc.hInstance, nullptr);
    HWND hPlain = CreateWindowExA(0, wc.lpszClassName, "pad watch plain", WS_OVERLAPPEDWINDOW, 0,
                                  100, 200, 80, nullptr, nullptr, wc.hInstance, nullptr);
    if (hNotified == nullptr || hPlain == nullptr)
        return 1;
    DEV_BROADCAST_DEVICEINTERFACE_A filter{};
    filter.dbcc_size = sizeof filter;
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    filter.dbcc_classguid = kHidInterface;
    if (RegisterDeviceNotificationA(hNotified, &filter, DEVICE_NOTIFY_WINDOW_HANDLE) == nullptr) {
        fprintf(stderr, "RegisterDeviceNotification failed: %lu\n", GetLastError());
        return 1;
    }
    ShowWindow(hNotified, SW_SHOWNOACTIVATE);
    ShowWindow(hPlain, SW_SHOWNOACTIVATE);
    SetTimer(hNotified, 1, static_cast<UINT>(seconds) * 1000, nullptr);
    printf("watching\n");
    fflush(stdout);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
        DispatchMessageA(&msg);
    return 0;
}

bool g_bFocusWindowActive = false;

LRESULT CALLBACK FocusProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == WM_ACTIVATE) {
        if (LOWORD(wParam) != WA_INACTIVE)
            g_bFocusWindowActive = true;
        else if (g_bFocusWindowActive)
            PostQuitMessage(0);
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

// A window that takes the focus from the others and ends once it loses it.
int FocusWindow() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = FocusProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "KeyconfigPadFocus";
    if (RegisterClassA(&wc) == 0)
        return 1;
    HWND hWnd = CreateWindowExA(0, wc.lpszClassName, "pad probe window", WS_OVERLAPPEDWINDOW, 660,
                                460, 300, 200, nullptr, nullptr, wc.hInstance, nullptr);
    if (hWnd == nullptr)
        return 1;
    ShowWindow(hWnd, SW_SHOW);
    SetForegroundWindow(hWnd);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
        DispatchMessageA(&msg);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    _setmode(_fileno(stdout), _O_BINARY); // plain \n line ends
    if ((argc == 2 || argc == 3) && strcmp(argv[1], "--list") == 0) {
        g_settleMs = argc == 3 ? static_cast<DWORD>(atoi(argv[2])) : 0;
        return ListPads();
    }
    if (argc == 5 && strcmp(argv[1], "--wait-state") == 0)
        return WaitState(atoi(argv[2]), argv[3], atoi(argv[4]));
    if (argc == 2 && strcmp(argv[1], "--focus-window") == 0)
        return FocusWindow();
    if (argc == 3 && strcmp(argv[1], "--watch") == 0)
        return Watch(atoi(argv[2]));
    fprintf(stderr, "usage: pad_probe.exe --list [MS] | --wait-state INDEX STATE SECONDS | "
                    "--focus-window | --watch SECONDS\n");
    return 2;
}
