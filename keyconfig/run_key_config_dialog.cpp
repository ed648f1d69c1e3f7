#include "keyconfig/run_key_config_dialog.h"

#include <new>

#include "app/text_output.h"
#include "keyconfig/dialog/cconfig.h"
#include "keyconfig/dialog/config_dialog.h"
#include "keyconfig/pads/pad_device_change.h"
#include "app/texts/component_texts.h"

KeyConfigDialogResult RunKeyConfigDialogWithResult(KeyAssignTable* tableOut,
                                                   PlayerSettingMap* mapOut, HWND hParent,
                                                   CInput* pInput, TablePads* pPads) {
    if (tableOut == nullptr || mapOut == nullptr || pInput == nullptr)
        return KEYCONFIG_DIALOG_NOT_SHOWN;
    CConfig* pModel = new (std::nothrow) CConfig(pInput);
    if (pModel == nullptr) {
        // No model, no dialog: the caller still receives the defaults.
        CConfig defaults(pInput);
        defaults.SetDefaults();
        defaults.CommitTable();
        defaults.CopyResult(tableOut, mapOut);
        KeepTablePads(defaults.tablePads, pPads);
        return KEYCONFIG_DIALOG_NOT_SHOWN;
    }
    pCConfig = pModel;
    pModel->SetDefaults();
    pModel->CommitTable();

    // The template's tab control is a common control: make its class available first.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);

    // The module that owns the parent window; a null parent gives the program's own module.
    HINSTANCE hInstance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hParent, GWLP_HINSTANCE));
    ShowTextDialog(hInstance, KeyConfigDialogTemplate(), hParent, ConfigDialogBox, 0);

    pModel->CopyResult(tableOut, mapOut);
    KeepTablePads(pModel->tablePads, pPads);
    KeyConfigDialogResult result = pModel->dialogResult;
    delete pModel;
    pCConfig = nullptr;
    ApplyHeldDeviceChange(pInput, tableOut, pPads);
    return result;
}

void RunKeyConfigDialog(KeyAssignTable* tableOut, PlayerSettingMap* mapOut, HWND hParent,
                        CInput* pInput, TablePads* pPads) {
    RunKeyConfigDialogWithResult(tableOut, mapOut, hParent, pInput, pPads);
}

void RunKeyConfigDialog(KeyAssignTable* tableOut, PlayerSettingMap* mapOut, HWND hParent,
                        CInput* pInput) {
    RunKeyConfigDialog(tableOut, mapOut, hParent, pInput, SharedTablePads());
}

KeyConfigDialogResult RunKeyConfigDialogWithResult(KeyAssignTable* tableOut,
                                                   PlayerSettingMap* mapOut, HWND hParent,
                                                   CInput* pInput) {
    return RunKeyConfigDialogWithResult(tableOut, mapOut, hParent, pInput, SharedTablePads());
}
