// Every call a game makes, given a null pointer: what it answers, and that nothing else
// changes (the game's buffers, the input system, the devices, the files, the message boxes).
#include "tests/keyconfig/entry_fixture.h"

#include <cctype>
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

namespace driver = standin::driver;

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
    const char* call;
    std::function<void(NullArguments&)> callAndCheck; // the call, then its own result
};

// Calls whose null argument leaves everything as it was.
const NullCall kNothingChanges[] = {
    {"RunKeyConfigDialog(null table)",
     [](NullArguments& t) { RunKeyConfigDialog(nullptr, &t.map, nullptr, &t.input); }},
    {"RunKeyConfigDialog(null map)",
     [](NullArguments& t) { RunKeyConfigDialog(&t.table, nullptr, nullptr, &t.input); }},
    {"RunKeyConfigDialog(null input system)",
     [](NullArguments& t) { RunKeyConfigDialog(&t.table, &t.map, nullptr, nullptr); }},
    {"RunKeyConfigDialog(null table, pads)",
     [](NullArguments& t) { RunKeyConfigDialog(nullptr, &t.map, nullptr, &t.input, &t.pads); }},
    {"RunKeyConfigDialog(null map, pads)",
     [](NullArguments& t) { RunKeyConfigDialog(&t.table, nullptr, nullptr, &t.input, &t.pads); }},
    {"RunKeyConfigDialog(null input system, pads)",
     [](NullArguments& t) { RunKeyConfigDialog(&t.table, &t.map, nullptr, nullptr, &t.pads); }},
    {"LoadKeyConfig(null table)",
     [](NullArguments& t) {
         KeyConfigLoad load;
         EXPECT_FALSE(LoadKeyConfig(nullptr, &t.map, &load));
         EXPECT_EQ(load.status, KEYCONFIG_NO_BUFFERS);
         EXPECT_EQ(load.pszMessage, nullptr);
     }},
    {"LoadKeyConfig(null map, pads)",
     [](NullArguments& t) {
         KeyConfigLoad load;
         EXPECT_FALSE(LoadKeyConfig(&t.table, nullptr, &load, &t.pads));
         EXPECT_EQ(load.status, KEYCONFIG_NO_BUFFERS);
     }},
    {"LoadKeyConfig(all null)",
     [](NullArguments&) { EXPECT_FALSE(LoadKeyConfig(nullptr, nullptr, nullptr, nullptr)); }},
    {"CPlayerInput::Update(null table)",
     [](NullArguments& t) {
         EXPECT_FALSE(t.playerInput.Update(nullptr, &t.map, &t.input));
         EXPECT_FALSE(t.playerInput.IsHeld(0, KEYSLOT_UP)) << "nothing held";
     }},
    {"CPlayerInput::Update(null map)",
     [](NullArguments& t) {
         EXPECT_FALSE(t.playerInput.Update(&t.table, nullptr, &t.input));
         EXPECT_FALSE(t.playerInput.IsHeld(0, KEYSLOT_UP));
     }},
    {"CPlayerInput::Update(null input system)",
     [](NullArguments& t) {
         EXPECT_FALSE(t.playerInput.Update(&t.table, &t.map, nullptr));
         EXPECT_FALSE(t.playerInput.IsHeld(0, KEYSLOT_UP));
         EXPECT_FALSE(t.playerInput.IsPressed(0, KEYSLOT_UP));
     }},
    {"GetPlayerSetting(null map)",
     [](NullArguments&) { EXPECT_EQ(GetPlayerSetting(nullptr, 0), PLAYER_SETTING_NONE); }},
    {"FindKeyConflicts(null table)",
     [](NullArguments& t) {
         t.conflicts.count = 7;
         EXPECT_FALSE(FindKeyConflicts(nullptr, &t.map, &t.conflicts));
         EXPECT_EQ(t.conflicts.count, 0) << "an empty list";
     }},
    {"FindKeyConflicts(null map)",
     [](NullArguments& t) {
         t.conflicts.count = 7;
         EXPECT_FALSE(FindKeyConflicts(&t.table, nullptr, &t.conflicts));
         EXPECT_EQ(t.conflicts.count, 0);
     }},
    {"FindKeyConflicts(null list)",
     [](NullArguments& t) { EXPECT_FALSE(FindKeyConflicts(&t.table, &t.map, nullptr)); }},
    {"RebuildInputAfterDeviceChange(null input system)",
     [](NullArguments& t) { EXPECT_FALSE(RebuildInputAfterDeviceChange(nullptr, &t.table)); }},
    {"RebuildInputAfterDeviceChange(null table)",
     [](NullArguments& t) { EXPECT_FALSE(RebuildInputAfterDeviceChange(&t.input, nullptr)); }},
    {"RebuildInputAfterDeviceChange(null input system, pads)",
     [](NullArguments& t) {
         EXPECT_FALSE(RebuildInputAfterDeviceChange(nullptr, &t.table, &t.pads));
     }},
    {"RebuildInputAfterDeviceChange(null table, pads)",
     [](NullArguments& t) {
         EXPECT_FALSE(RebuildInputAfterDeviceChange(&t.input, nullptr, &t.pads));
     }},
    {"RebuildInputAfterDeviceChange(null pads)",
     [](NullArguments& t) {
         EXPECT_FALSE(RebuildInputAfterDeviceChange(&t.input, &t.table, nullptr));
     }},
    {"BuildAssignLabel(null buffer)",
     [](NullArguments&) {
         BuildAssignLabel(KeyAssign{KEYASSIGN_KEYBOARD, DIK_Z}, nullptr);
     }},
    {"WidenAssignLabel(null label)",
     [](NullArguments&) {
         WCHAR szWide[ASSIGN_LABEL_SIZE] = {L'x', L'y', 0};
         EXPECT_FALSE(WidenAssignLabel(nullptr, szWide));
         EXPECT_EQ(szWide[0], 0) << "an empty text";
     }},
    {"CInput::LoadKeyMap(null file name)", [](NullArguments& t) { t.input.LoadKeyMap(nullptr); }},
};

void PrintTo(const NullCall& c, std::ostream* os) {
    *os << c.call;
}

class NullCallTest : public NullArguments, public ::testing::WithParamInterface<NullCall> {};

TEST_P(NullCallTest, AnswersAndChangesNothing) {
    GetParam().callAndCheck(*this);
    ExpectNothingChanged();
}

// "CPlayerInput::Update(null map)" becomes CPlayerInput_Update_null_map.
std::string CaseName(const ::testing::TestParamInfo<NullCall>& info) {
    std::string name;
    for (const char* p = info.param.call; *p != '\0'; ++p) {
        bool bWord = std::isalnum(static_cast<unsigned char>(*p)) != 0;
        if (bWord)
            name += *p;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryCall, NullCallTest, ::testing::ValuesIn(kNothingChanges), CaseName);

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
