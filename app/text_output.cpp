#include "app/text_output.h"

#include <cstring>
#include <vector>

namespace {

constexpr int ROOM_ON_STACK = 256;

// A text converted from code page 932 into a buffer of its own: on the stack when it fits.
class CWideText {
public:
    explicit CWideText(const char* pszText) {
        if (pszText == nullptr) {
            pszWide = nullptr;
            return;
        }
        // Without MB_ERR_INVALID_CHARS the converter replaces what is no Shift-JIS and goes on.
        int length = MultiByteToWideChar(932, 0, pszText, -1, nullptr, 0);
        WCHAR* pBuffer = szStack;
        if (length > ROOM_ON_STACK) {
            heap.resize(std::size_t(length));
            pBuffer = heap.data();
        }
        if (length <= 0 || MultiByteToWideChar(932, 0, pszText, -1, pBuffer, length) != length)
            pBuffer[0] = 0;
        pszWide = pBuffer;
    }
    CWideText(const CWideText&) = delete;
    CWideText& operator=(const CWideText&) = delete;

    LPCWSTR Get() const { return pszWide; }

private:
    WCHAR szStack[ROOM_ON_STACK] = {};
    std::vector<WCHAR> heap;
    LPCWSTR pszWide;
};

} // namespace

bool TextsGoOutAsAnsi() {
    return GetACP() == 932;
}

INT_PTR ShowTextDialog(HINSTANCE hInstance, int templateId, HWND hParent, DLGPROC pProcedure,
                       LPARAM param) {
    if (TextsGoOutAsAnsi())
        return DialogBoxParamA(hInstance, MAKEINTRESOURCEA(templateId), hParent, pProcedure, param);
    return DialogBoxParamW(hInstance, MAKEINTRESOURCEW(templateId), hParent, pProcedure, param);
}

BOOL ShowControlText(HWND hDlg, int controlId, const char* pszText) {
    if (TextsGoOutAsAnsi())
        return SetDlgItemTextA(hDlg, controlId, pszText);
    CWideText text(pszText);
    return SetDlgItemTextW(hDlg, controlId, text.Get());
}

BOOL ShowControlTextWide(HWND hDlg, int controlId, const char* pszText, LPCWSTR pszWide) {
    if (TextsGoOutAsAnsi())
        return SetDlgItemTextA(hDlg, controlId, pszText);
    return SetDlgItemTextW(hDlg, controlId, pszWide);
}

BOOL ShowWindowText(HWND hWnd, const char* pszText) {
    if (TextsGoOutAsAnsi())
        return SetWindowTextA(hWnd, pszText);
    CWideText text(pszText);
    return SetWindowTextW(hWnd, text.Get());
}

void InsertTabText(HWND hTab, int index, const char* pszText) {
    if (TextsGoOutAsAnsi()) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<LPSTR>(pszText);
        SendMessageA(hTab, TCM_INSERTITEMA, WPARAM(index), reinterpret_cast<LPARAM>(&item));
        return;
    }
    CWideText text(pszText);
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPWSTR>(text.Get());
    SendMessageW(hTab, TCM_INSERTITEMW, WPARAM(index), reinterpret_cast<LPARAM>(&item));
}

void InsertComboText(HWND hCombo, int index, const char* pszText) {
    if (TextsGoOutAsAnsi()) {
        SendMessageA(hCombo, CB_INSERTSTRING, WPARAM(index), reinterpret_cast<LPARAM>(pszText));
        return;
    }
    CWideText text(pszText);
    SendMessageW(hCombo, CB_INSERTSTRING, WPARAM(index), reinterpret_cast<LPARAM>(text.Get()));
}

int ShowTextMessageBox(HWND hOwner, const char* pszText, const char* pszCaption, UINT uType) {
    if (TextsGoOutAsAnsi())
        return MessageBoxA(hOwner, pszText, pszCaption, uType);
    CWideText text(pszText);
    CWideText caption(pszCaption);
    return MessageBoxW(hOwner, text.Get(), caption.Get(), uType);
}
