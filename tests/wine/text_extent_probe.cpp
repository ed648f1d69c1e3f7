// Opens the key-configuration dialog's template of each language with the component's texts
// and measures every text with the control's own font (GetTextExtentPoint32W) against the room
// the control gives it. Writes one line per text to "extent.log" ("fits" or "cut"); the
// script that runs it judges them.
#include <windows.h>
#include <commctrl.h>

#include <stdio.h>

#include <initializer_list>

#include "keyconfig/key_config_language.h"
#include "app/texts/component_texts.h"
#include "res/resource.h"

namespace {

FILE* pLog;

// Room that a control's frame and margins take from its client width, in pixels.
int Inset(HWND hControl) {
    char szClass[32] = "";
    GetClassNameA(hControl, szClass, sizeof szClass);
    if (lstrcmpiA(szClass, "Button") == 0)
        return 2 * (GetSystemMetrics(SM_CXEDGE) + 2);
    if (lstrcmpiA(szClass, "ComboBox") == 0)
        return GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE) + 2;
    if (lstrcmpiA(szClass, "Edit") == 0) {
        DWORD margins = DWORD(SendMessageW(hControl, EM_GETMARGINS, 0, 0));
        return LOWORD(margins) + HIWORD(margins) + 2;
    }
    return 0;
}

void Measure(HWND hControl, const WCHAR* pszText, const char* pszWhat) {
    HDC hdc = GetDC(hControl);
    HGDIOBJ hOld =
        SelectObject(hdc, reinterpret_cast<HFONT>(SendMessageW(hControl, WM_GETFONT, 0, 0)));
    SIZE extent = {};
    GetTextExtentPoint32W(hdc, pszText, lstrlenW(pszText), &extent);
    SelectObject(hdc, hOld);
    ReleaseDC(hControl, hdc);
    RECT client;
    GetClientRect(hControl, &client);
    int room = client.right - client.left - Inset(hControl);
    char szUtf8[128];
    WideCharToMultiByte(CP_UTF8, 0, pszText, -1, szUtf8, sizeof szUtf8, nullptr, nullptr);
    bool bFits = extent.cx <= room;
    fprintf(pLog, "%s %d %s \"%s\" %ld/%d\n", bFits ? "fits" : "cut", GetDlgCtrlID(hControl),
            pszWhat, szUtf8, extent.cx, room);
}

BOOL CALLBACK MeasureOwnText(HWND hControl, LPARAM) {
    WCHAR szText[64];
    GetWindowTextW(hControl, szText, 64);
    int id = GetDlgCtrlID(hControl);
    bool bOwnText = id != IDC_SETTING_TAB && !(id >= IDC_ASSIGN_UP && id <= IDC_ASSIGN_BTN4) &&
                    !(id >= IDC_PLAYER1_COMBO && id <= IDC_PLAYER5_COMBO);
    if (bOwnText)
        Measure(hControl, szText, "text");
    return TRUE;
}

void MeasureTable(HWND hControl, ComponentTextId id, const char* pszWhat) {
    WCHAR szText[64];
    MultiByteToWideChar(932, 0, ComponentText(id), -1, szText, 64);
    Measure(hControl, szText, pszWhat);
}

INT_PTR CALLBACK ProbeDialog(HWND hDlg, UINT msg, WPARAM, LPARAM) {
    if (msg != WM_INITDIALOG)
        return FALSE;
    EnumChildWindows(hDlg, MeasureOwnText, 0);
    for (int i = 0; i < 9; ++i)
        MeasureTable(GetDlgItem(hDlg, IDC_PLAYER1_COMBO),
                     ComponentTextId(COMPONENT_TEXT_SETTING_1 + i), "item");
    // The key names that change with the language, and the label of an unbound slot.
    for (int id : {COMPONENT_TEXT_KEY_KANA, COMPONENT_TEXT_KEY_CONVERT,
                   COMPONENT_TEXT_KEY_NOCONVERT, COMPONENT_TEXT_KEY_KANJI})
        MeasureTable(GetDlgItem(hDlg, IDC_ASSIGN_UP), ComponentTextId(id), "label");
    Measure(GetDlgItem(hDlg, IDC_ASSIGN_UP), L"UNDEF", "label");
    EndDialog(hDlg, 1);
    return TRUE;
}

} // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int) {
    pLog = fopen("extent.log", "wb");
    if (pLog == nullptr)
        return 2;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    for (int language : {KEYCONFIG_LANGUAGE_JAPANESE, KEYCONFIG_LANGUAGE_ENGLISH}) {
        SetKeyConfigLanguage(language);
        fprintf(pLog, "language %d\n", language);
        if (DialogBoxParamW(hInstance, MAKEINTRESOURCEW(KeyConfigDialogTemplate()), nullptr,
                            ProbeDialog, 0) != 1)
            return 3;
    }
    fclose(pLog);
    return 0;
}
