#include "tests/conformance/dialog_runner.h"

#include "res/resource.h"

namespace conformance {
namespace {

struct Run {
    const DialogScript* pScript;
    DialogLog* pLog;
    std::size_t nextStep;
};
Run* pRun = nullptr;

INT_PTR CALLBACK ScriptProcedure(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogLog& log = *pRun->pLog;
    switch (message) {
    case WM_SETFONT:
    case WM_DESTROY:
        log.lifecycle.push_back(message);
        return FALSE;
    case WM_INITDIALOG: {
        log.lifecycle.push_back(message);
        SetTimer(hDlg, kStepTimer, 10, nullptr);
        return pRun->pScript->onInit ? pRun->pScript->onInit(hDlg) : TRUE;
    }
    case WM_TIMER:
        if (wParam != kStepTimer)
            return FALSE;
        if (pRun->nextStep < pRun->pScript->steps.size())
            pRun->pScript->steps[pRun->nextStep++](hDlg);
        else
            EndDialog(hDlg, kStepsDone);
        return TRUE;
    case WM_COMMAND:
        log.commands.push_back({LOWORD(wParam), HIWORD(wParam)});
        return TRUE;
    case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->idFrom == IDC_SETTING_TAB)
            log.tabNotifications.push_back(header->code);
        return FALSE;
    }
    }
    if (message >= WM_APP && message < 0xC000)
        log.appMessages.push_back(message);
    return FALSE;
}

} // namespace

INT_PTR RunKeyConfigTemplate(const DialogScript& script, DialogLog& log) {
    INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
    Run run{&script, &log, 0};
    pRun = &run;
    INT_PTR result = script.bUnicode
                         ? DialogBoxParamW(script.instance, MAKEINTRESOURCEW(IDD_KEYCONFIG),
                                           nullptr, ScriptProcedure, 0)
                         : DialogBoxParamA(script.instance, MAKEINTRESOURCEA(IDD_KEYCONFIG),
                                           nullptr, ScriptProcedure, 0);
    pRun = nullptr;
    return result;
}

std::vector<int> CommandIds(const DialogLog& log, int code) {
    std::vector<int> ids;
    for (const Command& command : log.commands)
        if (command.code == code)
            ids.push_back(command.id);
    return ids;
}

void PostKey(UINT virtualKey) {
    PostMessageA(GetFocus(), WM_KEYDOWN, virtualKey, 1);
}

int FocusId() {
    HWND focus = GetFocus();
    return focus ? GetDlgCtrlID(focus) : 0;
}

} // namespace conformance
