// Runs a body inside a real IDD_KEYCONFIG dialog whose combo boxes hold the nine settings,
// with a small procedure of the test's own, and reads its controls back.
#pragma once

#include <functional>
#include <string>

#include "platform/platform.h"
#include "res/resource.h"

class KeyConfigDialogRunner {
public:
    // Selections of the five player combo boxes when the body runs (-1: none).
    int selections[5] = {0, 1, 2, 3, 4};

    // Runs the body once the dialog is initialised, then ends the dialog. Returns false when
    // the dialog could not run the body.
    bool Run(const std::function<void(HWND)>& body) {
        pActive = this;
        pBody = &body;
        bRan = false;
        INT_PTR result =
            DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_KEYCONFIG), nullptr, Procedure, 0);
        pActive = nullptr;
        return result == 1 && bRan;
    }

    static std::string ItemText(HWND hDlg, int id) {
        char text[64] = {};
        GetDlgItemTextA(hDlg, id, text, sizeof(text));
        return text;
    }

private:
    static INT_PTR CALLBACK Procedure(HWND hDlg, UINT message, WPARAM, LPARAM) {
        if (message != WM_INITDIALOG || pActive == nullptr)
            return FALSE;
        static const char* const ITEMS[9] = {"設定１", "設定２", "設定３", "設定４", "設定５",
                                             "設定６", "設定７", "設定８", "設定９"};
        for (int p = 0; p < 5; ++p) {
            HWND hCombo = GetDlgItem(hDlg, IDC_PLAYER1_COMBO + p);
            for (int i = 0; i < 9; ++i)
                SendMessageA(hCombo, CB_INSERTSTRING, WPARAM(i), LPARAM(ITEMS[i]));
            SendMessageA(hCombo, CB_SETCURSEL, WPARAM(pActive->selections[p]), 0);
        }
        (*pActive->pBody)(hDlg);
        pActive->bRan = true;
        EndDialog(hDlg, 1);
        return TRUE;
    }

    static inline KeyConfigDialogRunner* pActive = nullptr;
    const std::function<void(HWND)>* pBody = nullptr;
    bool bRan = false;
};
