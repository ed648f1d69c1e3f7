#include "app/config.h"

#include <windows.h>

#include "platform/platform.h"

CConfig* pCConfig = nullptr;
unsigned char prevKeyboardState[256];
int configDialogBoxCalls = 0;

CConfig::CConfig(CInput*) : volume(0), calls(1) {}

CConfig::~CConfig() {
    pCConfig = nullptr;
}

void CConfig::SetDefaults() {
    volume = 7;
    ++calls;
}

void CConfig::CommitTable() {
    ++calls;
}

bool CConfig::RefreshLabels(int8_t) {
    ++calls;
    return false;
}

bool CConfig::InitDialog(HWND) {
    ++calls;
    return false;
}

void CConfig::CaptureInput() {
    ++calls;
}

bool CConfig::LoadConfig() {
    ++calls;
    return false;
}

bool CConfig::SaveConfig() {
    ++calls;
    return false;
}

// The game's own dialog procedure of the component's name; the component must not call it.
INT_PTR CALLBACK ConfigDialogBox(HWND, UINT, WPARAM, LPARAM) {
    ++configDialogBoxCalls;
    return FALSE;
}

int game::PlatformTicks() {
    return static_cast<int>(GetTickCount());
}
