// A user in front of the key-configuration dialog: a fresh folder as the current directory,
// a fresh platform, an input system over the virtual devices, and the component's entry run
// under a scenario.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/app_state.h"
#include "tests/common/default_table.h"
#include "tests/common/key_assign_compare.h"
#include "tests/common/scratch_folder.h"
#include "input/cinput.h"
#include "keyconfig/dialog/capture_state.h"
#include "keyconfig/dialog/cconfig.h"
#include "keyconfig/run_key_config_dialog.h"
#include "platform/kernel/kernel_driver.h"
#include "platform/user/user_driver.h"
#include "platform/common/platform_reset.h"
#include "platform/common/recording.h"
#include "platform/testing/scenario.h"
#include "platform/dinput/dinput_driver.h"
#include "res/resource.h"

using platform::driver::CDialogView;
using platform::driver::CScenario;
using platform::driver::SeenFirstBy;

class KeyConfigEntryTest : public ScratchFolder {
protected:
    void SetUp() override {
        platform::driver::ResetPlatform();
        ScratchFolder::SetUp();
        std::memset(&AppState, 0, sizeof AppState);
        AppState.hInstance = GetModuleHandleA(nullptr);
        std::memset(&prevKeyboardState, 0, sizeof prevKeyboardState);
        std::memset(&tableOut, 0xCC, sizeof tableOut);
        std::memset(&mapOut, 0xCC, sizeof mapOut);
    }

    // Adds pads to the virtual devices before the input system is created.
    void WithPads(int count) {
        for (int i = 0; i < count; ++i)
            platform::driver::AddPad();
    }

    // Creates the input system and runs the entry under the scenario.
    void RunEntry() {
        input.Create(nullptr);
        platform::driver::ClearDebugTraces();
        scenario.Run([this] { RunKeyConfigDialog(&tableOut, &mapOut, nullptr, &input); });
    }

    // The assignment shown in an edit box.
    static std::string Label(const CDialogView& dialog, int slot) {
        return dialog.Text(IDC_ASSIGN_UP + slot);
    }

    // The model as it stands while the dialog runs.
    static KeyAssign WorkingSlot(int setting, int slot) {
        return pCConfig->workingTable.setting[setting].slot[slot];
    }

    static bool SameTable(const KeyAssignTable& a, const KeyAssignTable& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }

    static std::string MapBytes(const PlayerSettingMap& map) {
        std::string out;
        for (int p = 0; p < PLAYER_COUNT; ++p)
            out += std::to_string(map.player[p]) + (p + 1 < PLAYER_COUNT ? " " : "");
        return out;
    }

    CInput input;
    CScenario scenario;
    KeyAssignTable tableOut;
    PlayerSettingMap mapOut;
};
