// The sample host: fills the application descriptor, opens the input system, runs the
// key-configuration dialog once and exits with code 0.
#include <cstring>
#include <new>

#include "app/app_message_box.h"
#include "app/app_state.h"
#include "sample_host/sample_host.h"
#include "keyconfig/run_key_config_dialog.h"

MSG AppMsg;

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int) {
    std::memset(&AppState, 0, sizeof AppState);
    AppState.hInstance = hInstance;
    AppState.pszAppName = "Quorvex";
    std::memset(&AppMsg, 0, sizeof AppMsg);

    pCInput = new (std::nothrow) CInput();
    if (pCInput == nullptr) {
        AppMessageBox("入力システムを作成できませんでした。", nullptr, MB_ICONWARNING);
        return int(AppMsg.wParam);
    }
    pCInput->Create("sample.cfg");

    KeyAssignTable table;
    PlayerSettingMap map;
    RunKeyConfigDialog(&table, &map, nullptr, pCInput);
    return int(AppMsg.wParam);
}
