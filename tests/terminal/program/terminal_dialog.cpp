// The dialog of the terminal session test: the IDD_KEYCONFIG template with a small procedure.
// It fills the tabs and the combo boxes, polls the DirectInput keyboard every 10 ms and
// shows the scan code of each newly pressed key, as two hex digits, in the Up box. It writes
// a note on stderr as it opens; the dialog's result goes to the file named on the command line.
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "res/resource.h"
#include "tests/terminal/program/setting_controls.h"

namespace {

const UINT_PTR kPollTimer = 100;

IDirectInput7A* pDirectInput = nullptr;
IDirectInputDevice7A* pKeyboard = nullptr;
BYTE previousKeys[256];

void OpenKeyboard(HINSTANCE hInstance) {
    if (DirectInputCreateEx(hInstance, DIRECTINPUT_VERSION, IID_IDirectInput7A,
                            reinterpret_cast<void**>(&pDirectInput), nullptr) != DI_OK)
        return;
    if (pDirectInput->CreateDeviceEx(GUID_SysKeyboard, IID_IDirectInputDevice7A,
                                     reinterpret_cast<void**>(&pKeyboard), nullptr) != DI_OK)
        return;
    pKeyboard->SetDataFormat(&c_dfDIKeyboard);
    pKeyboard->SetCooperativeLevel(nullptr, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND);
    pKeyboard->Acquire();
}

void CloseKeyboard() {
    if (pKeyboard != nullptr) {
        pKeyboard->Unacquire();
        pKeyboard->Release();
    }
    if (pDirectInput != nullptr)
        pDirectInput->Release();
}

void PollKeyboard(HWND hDlg) {
    BYTE keys[256];
    if (pKeyboard == nullptr || pKeyboard->GetDeviceState(sizeof keys, keys) != DI_OK)
        return;
    for (int scanCode = 0; scanCode < 256; ++scanCode)
        if ((keys[scanCode] & 0x80) && !(previousKeys[scanCode] & 0x80)) {
            char text[8];
            std::snprintf(text, sizeof text, "%02X", scanCode);
            SetDlgItemTextA(hDlg, IDC_ASSIGN_UP, text);
        }
    std::memcpy(previousKeys, keys, sizeof keys);
}

INT_PTR CALLBACK Procedure(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        std::fprintf(stderr, "terminal_dialog: a note on stderr\n");
        FillSettingControls(hDlg);
        SetTimer(hDlg, kPollTimer, 10, nullptr);
        return TRUE;
    case WM_TIMER:
        PollKeyboard(hDlg);
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
        case IDB_OK:
            EndDialog(hDlg, IDOK);
            return TRUE;
        case IDCANCEL:
        case IDB_CANCEL:
            EndDialog(hDlg, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        KillTimer(hDlg, kPollTimer);
        return TRUE;
    }
    return FALSE;
}

} // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int) {
    OpenKeyboard(hInstance);
    INT_PTR result =
        DialogBoxParamA(hInstance, MAKEINTRESOURCEA(IDD_KEYCONFIG), nullptr, &Procedure, 0);
    CloseKeyboard();
    if (FILE* out = std::fopen(lpCmdLine, "w")) {
        std::fprintf(out, "%d\n", int(result));
        std::fclose(out);
    }
    return 0;
}
