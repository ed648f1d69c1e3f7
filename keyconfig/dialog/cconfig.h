// CConfig: the model behind the key-configuration dialog. It holds the committed table (the
// configuration in effect, handed out at the end), the working table (shown, captured into,
// loaded and saved), the player map, the setting on screen and the previous pad state.
#pragma once

#include <cstdint>

#include "input/cinput.h"
#include "keyconfig/key_assign.h"
#include "keyconfig/run_key_config_dialog.h"
#include "keyconfig/table_pads.h"
#include "platform/platform.h"

// The slots' edit boxes of one dialog, as the capture took them with GetDlgItem.
struct SlotEditBoxes {
    HWND hDlg; // the dialog they were taken from; null before the first look
    HWND hEdit[SLOT_COUNT];
};

class CConfig {
public:
    explicit CConfig(CInput* pInputSystem);
    ~CConfig();

    // Model (cconfig_model.cpp).
    void SetDefaults();
    void CommitTable();
    void CopyResult(KeyAssignTable* tableOut, PlayerSettingMap* mapOut) const;

    // Labels (cconfig_labels.cpp).
    bool RefreshLabels(int8_t setting);

    // Dialog start-up and the timer-driven capture.
    bool InitDialog(HWND hDialog);
    void CaptureInput();

    // config.sav (config_file.cpp).
    bool LoadConfig();
    bool SaveConfig();

    CInput* pInput;           // polled by the capture; not owned
    HWND hDlg;                // the dialog window, null until InitDialog
    uint32_t trackedPadCount; // pad count taken at construction
    PlayerSettingMap playerMap;
    int8_t currentSetting; // setting shown in the edit boxes and captured into
    KeyAssignTable committedTable;
    KeyAssignTable workingTable;
    decltype(PadState::dirFlags) prevPadDirs[MAX_TRACKED_PADS];       // left, right, up, down
    decltype(PadState::buttonFlags) prevPadButtons[MAX_TRACKED_PADS]; // button 1 first
    SlotEditBoxes slotEditBoxes; // taken by the capture's first look for the focus
    // The pads the working table's indexes stand for: those present at construction, and,
    // once a load has remapped the table after config.pad, the absent ones it remembers.
    PadIdentityList tablePads;
    // How the dialog ended: OK (saved or not) or Cancel; KEYCONFIG_DIALOG_NOT_SHOWN until then.
    KeyConfigDialogResult dialogResult;
};

// The live model while a key-configuration dialog runs, else null.
extern CConfig* pCConfig;
