// Every call a game makes, given a null pointer: what it answers, and that nothing else
// changes (the game's buffers, the input system, the devices, the files, the message boxes).
#include "tests/keyconfig/entry_fixture.h"

#include <filesystem>
#include <functional>

#include "app/app_message_box.h"
#include "keyconfig/assign_label.h"
#include "keyconfig/key_conflicts.h"
#include "keyconfig/load_key_config.h"
#include "keyconfig/pad_identity.h"
#include "keyconfig/pads/pad_identity_file.h"
#include "keyconfig/player_input.h"
#include "keyconfig/run_key_config_dialog.h"

namespace {

namespace driver = platform::driver;

class NullArguments : public KeyConfigEntryTest {
protected:
    void SetUp() override {
        KeyConfigEntryTest::SetUp();
        driver::StartRecording();
        AppState.hMainWnd = reinterpret_cast<HWND>(0x1234);
        driver::AddPad();
        ASSERT_TRUE(input.Create(nullptr));
        std::memset(&table, 0xCC, sizeof table);
        std::memset(&map, 0xCC, sizeof map);
        std::memset(&pads, 0xCC, sizeof pads);
        // Something held before the call: a null update must let go of it.
        KeyAssignTable defaults = DefaultTable();
        PlayerSettingMap players = {{0, 1, 2, 3, 4}};
        driver::SetKeyboardKey(DIK_UP, true);
        ASSERT_TRUE(playerInput.Update(&defaults, &players, &input));
        ASSERT_TRUE(playerInput.IsHeld(0, KEYSLOT_UP));
        driver::ClearDiCalls();
        std::memcpy(&tableBefore, &table, sizeof table);
        std::memcpy(&mapBefore, &map, sizeof map);
        std::memcpy(&padsBefore, &pads, sizeof pads);
    }

    // What no call with a null argument may touch.
    void ExpectNothingChanged() const {
        EXPECT_EQ(std::memcmp(&table, &tableBefore, sizeof table), 0) << "the table";
        EXPECT_EQ(std::memcmp(&map, &mapBefore, sizeof map), 0) << "the map";
        EXPECT_EQ(std::memcmp(&pads, &padsBefore, sizeof pads), 0) << "the pads";
        EXPECT_EQ(driver::DiCallTexts(), std::vector<std::string>{}) << "no device call";
        EXPECT_EQ(input.GetPadCount(), 1u);
        EXPECT_NE(input.pKeyboard, nullptr);
        for (int16_t entry : input.keyboardKeyMap)
            EXPECT_EQ(entry, 0) << "no key map read";
        EXPECT_TRUE(driver::MessageBoxesShown().empty());
        EXPECT_EQ(pCConfig, nullptr) << "no dialog";
        EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path())) << "no file";
    }

public:
    // What the calls of the table are given.
    using KeyConfigEntryTest::input;
    KeyAssignTable table;
    PlayerSettingMap map;
    TablePads pads;
    KeyConflictList conflicts;
    CPlayerInput playerInput;

protected:
    KeyAssignTable tableBefore;
    PlayerSettingMap mapBefore;
    TablePads padsBefore;
};

struct NullCall {
    const char* call; // the function and its null argument: a test name
    std::function<void(NullArguments&)> callAndCheck; // the call, then its own result
};

// Calls whose null argument leaves everything as it was.
const NullCall kNothingChanges[] = {
    {"RunKeyConfigDialog_NullTable",
     [](NullArguments& t) { RunKeyConfigDialog(nullptr, &t.map, nullptr, &t.input); }},
    {"RunKeyConfigDialog_NullMap",
     [](NullArguments& t) { RunKeyConfigDialog(&t.table, nullptr, nullptr, &t.input); }},
    {"RunKeyConfigDialog_NullInputSystem",
     [](NullArguments& t) { RunKeyConfigDialog(&t.table, &t.map, nullptr, nullptr); }},
    {"RunKeyConfigDialog_NullTable_WithPads",
     [](NullArguments& t) { RunKeyConfigDialog(nullptr, &t.map, nullptr, &t.input, &t.pads); }},
    {"RunKeyConfigDialog_NullMap_WithPads",
     [](NullArguments& t) { RunKeyConfigDialog(&t.table, nullptr, nullptr, &t.input, &t.pads); }},
    {"RunKeyConfigDialog_NullInputSystem_WithPads",
     [](NullArguments& t) { RunKeyConfigDialog(&t.table, &t.map, nullptr, nullptr, &t.pads); }},
    {"RunKeyConfigDialogWithResult_NullTable",
     [](NullArguments& t) {
         EXPECT_EQ(RunKeyConfigDialogWithResult(nullptr, &t.map, nullptr, &t.input),
                   KEYCONFIG_DIALOG_NOT_SHOWN);
     }},
    {"RunKeyConfigDialogWithResult_NullMap",
     [](NullArguments& t) {
         EXPECT_EQ(RunKeyConfigDialogWithResult(&t.table, nullptr, nullptr, &t.input),
                   KEYCONFIG_DIALOG_NOT_SHOWN);
     }},
    {"RunKeyConfigDialogWithResult_NullInputSystem",
     [](NullArguments& t) {
         EXPECT_EQ(RunKeyConfigDialogWithResult(&t.table, &t.map, nullptr, nullptr),
                   KEYCONFIG_DIALOG_NOT_SHOWN);
     }},
    {"LoadKeyConfig_NullTable",
     [](NullArguments& t) {
         KeyConfigLoad load;
         EXPECT_FALSE(LoadKeyConfig(nullptr, &t.map, &load));
         EXPECT_EQ(load.status, KEYCONFIG_NO_BUFFERS);
         EXPECT_EQ(load.pszMessage, nullptr);
     }},
    {"LoadKeyConfig_NullMap_WithPads",
     [](NullArguments& t) {
         KeyConfigLoad load;
         EXPECT_FALSE(LoadKeyConfig(&t.table, nullptr, &load, &t.pads));
         EXPECT_EQ(load.status, KEYCONFIG_NO_BUFFERS);
     }},
    {"LoadKeyConfig_AllNull",
     [](NullArguments&) { EXPECT_FALSE(LoadKeyConfig(nullptr, nullptr, nullptr, nullptr)); }},
    {"CPlayerInput_Update_NullTable",
     [](NullArguments& t) {
         EXPECT_FALSE(t.playerInput.Update(nullptr, &t.map, &t.input));
         EXPECT_FALSE(t.playerInput.IsHeld(0, KEYSLOT_UP)) << "nothing held";
     }},
    {"CPlayerInput_Update_NullMap",
     [](NullArguments& t) {
         EXPECT_FALSE(t.playerInput.Update(&t.table, nullptr, &t.input));
         EXPECT_FALSE(t.playerInput.IsHeld(0, KEYSLOT_UP));
     }},
    {"CPlayerInput_Update_NullInputSystem",
     [](NullArguments& t) {
         EXPECT_FALSE(t.playerInput.Update(&t.table, &t.map, nullptr));
         EXPECT_FALSE(t.playerInput.IsHeld(0, KEYSLOT_UP));
         EXPECT_FALSE(t.playerInput.IsPressed(0, KEYSLOT_UP));
     }},
    {"GetPlayerSetting_NullMap",
     [](NullArguments&) { EXPECT_EQ(GetPlayerSetting(nullptr, 0), PLAYER_SETTING_NONE); }},
    {"FindKeyConflicts_NullTable",
     [](NullArguments& t) {
         t.conflicts.count = 7;
         EXPECT_FALSE(FindKeyConflicts(nullptr, &t.map, &t.conflicts));
         EXPECT_EQ(t.conflicts.count, 0) << "an empty list";
     }},
    {"FindKeyConflicts_NullMap",
     [](NullArguments& t) {
         t.conflicts.count = 7;
         EXPECT_FALSE(FindKeyConflicts(&t.table, nullptr, &t.conflicts));
         EXPECT_EQ(t.conflicts.count, 0);
     }},
    {"FindKeyConflicts_NullList",
     [](NullArguments& t) { EXPECT_FALSE(FindKeyConflicts(&t.table, &t.map, nullptr)); }},
    {"RebuildInputAfterDeviceChange_NullInputSystem",
     [](NullArguments& t) { EXPECT_FALSE(RebuildInputAfterDeviceChange(nullptr, &t.table)); }},
    {"RebuildInputAfterDeviceChange_NullTable",
     [](NullArguments& t) { EXPECT_FALSE(RebuildInputAfterDeviceChange(&t.input, nullptr)); }},
    {"RebuildInputAfterDeviceChange_NullInputSystem_WithPads",
     [](NullArguments& t) {
         EXPECT_FALSE(RebuildInputAfterDeviceChange(nullptr, &t.table, &t.pads));
     }},
    {"RebuildInputAfterDeviceChange_NullTable_WithPads",
     [](NullArguments& t) {
         EXPECT_FALSE(RebuildInputAfterDeviceChange(&t.input, nullptr, &t.pads));
     }},
    {"RebuildInputAfterDeviceChange_NullPads",
     [](NullArguments& t) {
         EXPECT_FALSE(RebuildInputAfterDeviceChange(&t.input, &t.table, nullptr));
     }},
    {"BuildAssignLabel_NullBuffer",
     [](NullArguments&) {
         BuildAssignLabel(KeyAssign{KEYASSIGN_KEYBOARD, DIK_Z}, nullptr);
     }},
    {"WidenAssignLabel_NullLabel",
     [](NullArguments&) {
         WCHAR szWide[ASSIGN_LABEL_SIZE] = {L'x', L'y', 0};
         EXPECT_FALSE(WidenAssignLabel(nullptr, szWide));
         EXPECT_EQ(szWide[0], 0) << "an empty text";
     }},
    {"CInput_LoadKeyMap_NullFileName", [](NullArguments& t) { t.input.LoadKeyMap(nullptr); }},
};

void PrintTo(const NullCall& c, std::ostream* os) {
    *os << c.call;
}

class NullCallTest : public NullArguments, public ::testing::WithParamInterface<NullCall> {};

TEST_P(NullCallTest, AnswersAndChangesNothing) {
    GetParam().callAndCheck(*this);
    ExpectNothingChanged();
}

INSTANTIATE_TEST_SUITE_P(EveryCall, NullCallTest, ::testing::ValuesIn(kNothingChanges),
                         [](const auto& info) { return std::string(info.param.call); });

// Calls for which null is a choice the header offers, not a mistake.
TEST_F(NullArguments, WhereNullIsAChoice) {
    // UsePadIdentityFile(null): config.pad off again.
    UsePadIdentityFile(&input);
    UsePadIdentityFile(nullptr);
    EXPECT_EQ(PadIdentityInput(), nullptr);

    // LoadKeyConfig with a null result and null pads: the defaults, loaded all the same.
    EXPECT_TRUE(LoadKeyConfig(&table, &map, nullptr, nullptr));
    EXPECT_TRUE(SameTable(table, DefaultTable()));

    // CInput::Create(null) and CreateForeground(null): devices, no key map read.
    for (bool bForeground : {false, true}) {
        CInput other;
        EXPECT_TRUE(bForeground ? other.CreateForeground(nullptr) : other.Create(nullptr));
        EXPECT_NE(other.pKeyboard, nullptr);
        for (int16_t entry : other.keyboardKeyMap)
            EXPECT_EQ(entry, 0);
    }

    // AppMessageBox(null text, null caption): an empty box with the system's caption.
    EXPECT_EQ(AppMessageBox(nullptr, nullptr, MB_ICONWARNING), IDOK);
    ASSERT_EQ(driver::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(driver::MessageBoxesShown()[0].text, "");
    EXPECT_TRUE(driver::MessageBoxesShown()[0].captionIsNull);
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path())) << "no file";
}

} // namespace
