// The game's own settings, in a class named as the component's dialog model, with members of
// the same names and signatures: the game's and the component's must link side by side.
#pragma once

#include <cstdint>

#include <windows.h>

class CInput;

class CConfig {
public:
    explicit CConfig(CInput* pInput);
    ~CConfig();
    void SetDefaults();
    void CommitTable();
    bool RefreshLabels(int8_t setting);
    bool InitDialog(HWND hDialog);
    void CaptureInput();
    bool LoadConfig();
    bool SaveConfig();

    int volume;
    int calls; // how often one of these members ran
};

extern CConfig* pCConfig;
extern unsigned char prevKeyboardState[256];
extern int configDialogBoxCalls;
