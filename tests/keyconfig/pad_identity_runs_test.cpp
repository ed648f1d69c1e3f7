// Bindings that stay with their pads over several starts of a game that turned config.pad
// on: each start finds its pads (identities and order set here), loads as the dialog does,
// and may save. Pad settings 3 and 4 (indexes 2 and 3) hold the bindings followed.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "tests/common/scratch_folder.h"
#include "input/cinput.h"
#include "keyconfig/dialog/cconfig.h"
#include "keyconfig/load_key_config.h"
#include "keyconfig/pad_identity.h"
#include "platform/dinput/dinput_driver.h"
#include "platform/kernel/kernel_driver.h"
#include "platform/kernel/file_faults.h"
#include "platform/common/platform_reset.h"
#include "platform/common/recording.h"
#include "platform/user/user_driver.h"
#include "tests/keyconfig/keyconfig_dialog_fixture.h"

namespace {

namespace driver = platform::driver;

// A pad as a start finds it.
struct Pad {
    GUID instance;
    GUID product;
    std::string productName;
    std::string instanceName;
};

GUID Guid(uint32_t first, uint8_t last) {
    return GUID{first, 0x7E57, 0x4D1B, {0xA0, 0xB1, 0, 0, 0, 0, 0, last}};
}

// Two pads of one model and a stick; `plug` makes the instance GUID of another plugging-in,
// as Wine does.
Pad PadA1(int plug = 0) {
    return {Guid(0xA1000000 + plug, 1), Guid(0x0A, 0), "Pad Pro", "Pad Pro"};
}
Pad PadA2(int plug = 0) {
    return {Guid(0xA2000000 + plug, 2), Guid(0x0A, 0), "Pad Pro", "Pad Pro"};
}
Pad Stick(int plug = 0) {
    return {Guid(0xB0000000 + plug, 3), Guid(0x0B, 0), "Arcade Stick", "Arcade Stick"};
}

// The "pad N" and instance lines of config.pad for those two orders.
const std::vector<std::string> PAD_A1_THEN_STICK = {
    "pad 1", "  instance {A1000000-7E57-4D1B-A0B1-000000000001}", "pad 2",
    "  instance {B0000000-7E57-4D1B-A0B1-000000000003}"};
const std::vector<std::string> STICK_THEN_PAD_A1 = {
    "pad 1", "  instance {B0000000-7E57-4D1B-A0B1-000000000003}", "pad 2",
    "  instance {A1000000-7E57-4D1B-A0B1-000000000001}"};

constexpr int FIRST_PAD_SETTING = 2;  // follows the pad at index 0 when the run begins
constexpr int SECOND_PAD_SETTING = 3; // follows the pad at index 1

class PadIdentityRuns : public ScratchFolder {
protected:
    void SetUp() override {
        driver::ResetPlatform();
        ScratchFolder::SetUp();
        bPadFileOn = true;
    }

    void TearDown() override {
        End();
        ScratchFolder::TearDown();
    }

    // One start: a fresh platform with these pads in this order, the input system, and the
    // model with the defaults and then config.sav loaded, as the dialog opens.
    void Start(const std::vector<Pad>& pads) {
        End();
        driver::ResetPlatform();
        ASSERT_TRUE(SetCurrentDirectoryA(folder.string().c_str()));
        driver::StartRecording();
        AppState = APP_STATE();
        AppState.hInstance = GetModuleHandleA(nullptr);
        for (const Pad& pad : pads) {
            int index = driver::AddPad();
            driver::SetPadProduct(index, pad.product, pad.productName);
            driver::SetPadInstance(index, pad.instance, pad.instanceName);
        }
        pInput = std::make_unique<CInput>();
        ASSERT_TRUE(pInput->Create(nullptr));
        driver::ClearDebugTraces(); // the pad count
        UsePadIdentityFile(bPadFileOn ? pInput.get() : nullptr);
        pConfig = std::make_unique<CConfig>(pInput.get());
        pConfig->SetDefaults();
        bLoaded = pConfig->LoadConfig();
    }

    void End() {
        UsePadIdentityFile(nullptr);
        pConfig.reset();
        pInput.reset();
    }

    // The player binds button 5 of the pad at `index` in Up of `setting`.
    void Bind(int setting, int16_t index) {
        pConfig->workingTable.setting[setting].slot[0] = KeyAssign{index, 5};
    }

    int16_t PadOf(int setting) const {
        return pConfig->workingTable.setting[setting].slot[0].device;
    }

    bool Save() {
        bool bSaved = false;
        EXPECT_TRUE(dialog.Run([&](HWND hDlg) {
            pConfig->hDlg = hDlg;
            bSaved = pConfig->SaveConfig();
        }));
        EXPECT_EQ(driver::OpenFileHandleCount(), 0u);
        return bSaved;
    }

    // The first start binds setting 3 to its first pad and setting 4 to its second, and saves.
    void FirstStartSaves(const std::vector<Pad>& pads) {
        Start(pads);
        Bind(FIRST_PAD_SETTING, 0);
        Bind(SECOND_PAD_SETTING, 1);
        ASSERT_TRUE(Save());
    }

    // The file's bytes; nothing for a folder.
    std::string ReadFile(const char* name) const {
        if (std::filesystem::is_directory(folder / name))
            return std::string();
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    void WriteFile(const char* name, const std::string& bytes) const {
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // The "pad N" and "instance name" lines of config.pad, in order.
    std::vector<std::string> PadLines() const {
        std::vector<std::string> lines;
        std::string text = ReadFile("config.pad");
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1) {
            std::string line = text.substr(start, end - start);
            if (line.rfind("pad ", 0) == 0 || line.rfind("  instance {", 0) == 0)
                lines.push_back(line);
        }
        return lines;
    }

    std::unique_ptr<CInput> pInput;
    std::unique_ptr<CConfig> pConfig;
    bool bLoaded = false;
    bool bPadFileOn = false; // the game turns config.pad on at each start
    KeyConfigDialogRunner dialog;
};

TEST_F(PadIdentityRuns, PadsPluggedTheOtherWayRoundKeepTheirBindings) {
    FirstStartSaves({PadA1(), Stick()});
    EXPECT_EQ(ReadFile("config.sav").size(), 308u);
    EXPECT_EQ(PadLines(), PAD_A1_THEN_STICK);

    Start({Stick(), PadA1()});
    EXPECT_TRUE(bLoaded);
    EXPECT_EQ(PadOf(FIRST_PAD_SETTING), 1);
    EXPECT_EQ(PadOf(SECOND_PAD_SETTING), 0);
    EXPECT_TRUE(driver::DebugTraces().empty());
    EXPECT_TRUE(driver::MessageBoxesShown().empty());

    ASSERT_TRUE(Save());
    EXPECT_EQ(PadLines(), STICK_THEN_PAD_A1);
}

TEST_F(PadIdentityRuns, AnAbsentPadKeepsItsBindingsPastThePresentOnesUntilItIsBack) {
    FirstStartSaves({PadA1(), Stick()});

    Start({Stick()});
    EXPECT_EQ(PadOf(SECOND_PAD_SETTING), 0) << "the stick moved up";
    EXPECT_EQ(PadOf(FIRST_PAD_SETTING), 1) << "past the one pad present: read by nothing";
    ASSERT_TRUE(Save());
    EXPECT_EQ(PadLines(), STICK_THEN_PAD_A1) << "the absent pad is remembered";

    Start({PadA1(), Stick()});
    EXPECT_EQ(PadOf(FIRST_PAD_SETTING), 0);
    EXPECT_EQ(PadOf(SECOND_PAD_SETTING), 1);
}

TEST_F(PadIdentityRuns, TwoPadsOfOneModelAreToldApartByInstanceThenByOrder) {
    FirstStartSaves({PadA1(), PadA2()});

    Start({PadA2(), PadA1()});
    EXPECT_EQ(PadOf(FIRST_PAD_SETTING), 1) << "same instance GUIDs: each found again";
    EXPECT_EQ(PadOf(SECOND_PAD_SETTING), 0);
    End(); // no save: config.pad still holds the first start's order

    Start({PadA2(1), PadA1()});
    EXPECT_EQ(PadOf(FIRST_PAD_SETTING), 1) << "A1 by its instance GUID";
    EXPECT_EQ(PadOf(SECOND_PAD_SETTING), 0) << "the replugged A2: the one left of its model";
    End();

    Start({PadA2(2), PadA1(2)});
    EXPECT_EQ(PadOf(FIRST_PAD_SETTING), 0) << "both replugged: by their order";
    EXPECT_EQ(PadOf(SECOND_PAD_SETTING), 1);
}

TEST_F(PadIdentityRuns, NewInstanceGuidsLeaveItToTheProductAndItsOrder) {
    FirstStartSaves({PadA1(), Stick()});
    Start({Stick(1), PadA1(1)});
    EXPECT_EQ(PadOf(FIRST_PAD_SETTING), 1);
    EXPECT_EQ(PadOf(SECOND_PAD_SETTING), 0);
}

TEST_F(PadIdentityRuns, ANewPadTakesItsPlaceAndTheOthersKeepTheirBindings) {
    Start({PadA1()});
    Bind(FIRST_PAD_SETTING, 0);
    ASSERT_TRUE(Save());

    Start({Stick(), PadA1()});
    EXPECT_EQ(PadOf(FIRST_PAD_SETTING), 1);
    ASSERT_TRUE(Save());
    EXPECT_EQ(PadLines(), STICK_THEN_PAD_A1);
}

TEST_F(PadIdentityRuns, ADamagedIdentityFileIsIgnoredWithATraceAndMendedByTheNextSave) {
    struct Damage {
        const char* what;
        std::string text;
        std::string trace;
    };
    FirstStartSaves({PadA1(), Stick()});
    const std::string good = ReadFile("config.pad");
    // The fields of pad 1, after its "pad 1".
    std::size_t fields = good.find("\n  instance");
    std::string seventeen = good;
    for (int i = 3; i <= 17; ++i)
        seventeen += "pad " + std::to_string(i) + good.substr(fields, good.find("pad 2") - fields);
    std::string badGuid = good;
    badGuid.replace(badGuid.find("{B0000000-7E57"), 14, "{B0000000_7E57");
    const Damage damages[] = {
        {"bytes of another kind", std::string("\x00\xFF\x12garbage", 10),
         "config.padの1行目が読めないので使いません\n"},
        {"seventeen pads", seventeen, "config.padの85行目が読めないので使いません\n"},
        {"a GUID that does not parse", badGuid, "config.padの11行目が読めないので使いません\n"},
    };
    for (const Damage& damage : damages) {
        WriteFile("config.pad", damage.text);
        Start({Stick(), PadA1()});
        EXPECT_TRUE(bLoaded) << damage.what;
        EXPECT_EQ(PadOf(FIRST_PAD_SETTING), 0) << damage.what << ": by index, as without it";
        EXPECT_EQ(PadOf(SECOND_PAD_SETTING), 1) << damage.what;
        EXPECT_EQ(driver::DebugTraces(), std::vector<std::string>{damage.trace}) << damage.what;
        EXPECT_TRUE(driver::MessageBoxesShown().empty()) << damage.what;
        EXPECT_EQ(ReadFile("config.pad"), damage.text) << damage.what << ": left alone";
    }
    ASSERT_TRUE(Save());
    EXPECT_EQ(PadLines(), STICK_THEN_PAD_A1);
}

TEST_F(PadIdentityRuns, AnIdentityFileThatCannotBeWrittenChangesNothingOfTheSave) {
    struct Obstacle {
        const char* what;
        std::function<void(const std::filesystem::path&)> put;
    };
    const Obstacle obstacles[] = {
        {"the write fails", [](const std::filesystem::path&) { driver::FailNthWrite(8); }},
        {"config.pad is a folder",
         [](const std::filesystem::path& folder) {
             std::filesystem::remove(folder / "config.pad");
             std::filesystem::create_directory(folder / "config.pad");
         }},
        {"config.pad is read-only",
         [](const std::filesystem::path& folder) {
             SetFileAttributesA((folder / "config.pad").string().c_str(), FILE_ATTRIBUTE_READONLY);
         }},
    };
    for (const Obstacle& obstacle : obstacles) {
        FirstStartSaves({PadA1(), Stick()});
        Start({Stick(), PadA1()});
        obstacle.put(folder);
        std::string before = ReadFile("config.pad");
        bool bFolderBefore = std::filesystem::is_directory(folder / "config.pad");
        driver::ClearDebugTraces();
        EXPECT_TRUE(Save()) << obstacle.what;
        EXPECT_EQ(ReadFile("config.sav").size(), 308u) << obstacle.what;
        EXPECT_EQ(
            std::memcmp(&pConfig->committedTable, &pConfig->workingTable, sizeof(KeyAssignTable)),
            0)
            << obstacle.what << ": committed";
        EXPECT_TRUE(driver::MessageBoxesShown().empty()) << obstacle.what;
        EXPECT_EQ(driver::DebugTraces(),
                  std::vector<std::string>{"config.padの保存に失敗しました\n"})
            << obstacle.what;
        EXPECT_EQ(ReadFile("config.pad"), before) << obstacle.what << ": as it was";
        EXPECT_EQ(std::filesystem::is_directory(folder / "config.pad"), bFolderBefore);
        EXPECT_FALSE(std::filesystem::exists(folder / "config.pad.new")) << obstacle.what;

        // config.sav now holds the second start's order, which the old config.pad does not
        // describe: the next start, with the pads as they are, keeps the bindings by index.
        Start({Stick(), PadA1()});
        EXPECT_EQ(PadOf(FIRST_PAD_SETTING), 1) << obstacle.what;
        EXPECT_EQ(PadOf(SECOND_PAD_SETTING), 0) << obstacle.what;
        End();
        SetFileAttributesA((folder / "config.pad").string().c_str(), FILE_ATTRIBUTE_NORMAL);
        std::filesystem::remove_all(folder / "config.pad");
    }
}

TEST_F(PadIdentityRuns, AConfigSavSavedSinceByAProgramWithoutItIsTakenByIndex) {
    FirstStartSaves({PadA1(), Stick()});
    bPadFileOn = false; // the sample host, say, with the pads the other way round
    Start({Stick(), PadA1()});
    Bind(FIRST_PAD_SETTING, 1);
    Bind(SECOND_PAD_SETTING, 0);
    ASSERT_TRUE(Save());

    bPadFileOn = true;
    Start({Stick(), PadA1()});
    EXPECT_EQ(PadOf(FIRST_PAD_SETTING), 1);
    EXPECT_EQ(PadOf(SECOND_PAD_SETTING), 0);
    EXPECT_EQ(driver::DebugTraces(),
              std::vector<std::string>{"config.padは別のconfig.savのものなので使いません\n"});
    EXPECT_TRUE(driver::MessageBoxesShown().empty());
}

TEST_F(PadIdentityRuns, TheStartUpLoadMovesTheBindingsAndADeviceChangeFollowsThem) {
    // The short forms, and the game's own TablePads handed from the load to the rebuild.
    for (bool bOwnPads : {false, true}) {
        SCOPED_TRACE(bOwnPads ? "the game's own pads" : "the short forms");
        FirstStartSaves({PadA1(), Stick()});
        Start({Stick(), PadA1()});
        KeyAssignTable table;
        PlayerSettingMap map;
        KeyConfigLoad load;
        TablePads pads = {};
        ASSERT_TRUE(bOwnPads ? LoadKeyConfig(&table, &map, &load, &pads)
                             : LoadKeyConfig(&table, &map, &load));
        EXPECT_EQ(load.status, KEYCONFIG_LOADED);
        EXPECT_EQ(table.setting[FIRST_PAD_SETTING].slot[0].device, 1);
        EXPECT_EQ(table.setting[SECOND_PAD_SETTING].slot[0].device, 0);
        EXPECT_EQ(pads.bKnown, bOwnPads);
        EXPECT_EQ(pads.list.count, bOwnPads ? 2u : 0u);

        AppState.hMainWnd = reinterpret_cast<HWND>(0x1234); // the rebuild reads in the foreground
        driver::DetachPad(0);                               // the stick
        ASSERT_TRUE(bOwnPads ? RebuildInputAfterDeviceChange(pInput.get(), &table, &pads)
                             : RebuildInputAfterDeviceChange(pInput.get(), &table));
        EXPECT_EQ(table.setting[FIRST_PAD_SETTING].slot[0].device, 0);
        EXPECT_EQ(table.setting[SECOND_PAD_SETTING].slot[0].device, 1) << "past the one pad left";
        EXPECT_TRUE(driver::DebugTraces().empty());

        UsePadIdentityFile(nullptr);
        ASSERT_TRUE(LoadKeyConfig(&table, &map, &load, &pads));
        EXPECT_EQ(table.setting[FIRST_PAD_SETTING].slot[0].device, 0) << "off: by index";
        EXPECT_EQ(table.setting[SECOND_PAD_SETTING].slot[0].device, 1);
        EXPECT_EQ(pads.list.count, bOwnPads ? 2u : 0u) << "off: the pads left as they were";
    }
}

TEST_F(PadIdentityRuns, TurnedOffNothingIsReadOrWritten) {
    FirstStartSaves({PadA1(), Stick()});
    const std::string remembered = ReadFile("config.pad");
    bPadFileOn = false;
    Start({Stick(), PadA1()});
    EXPECT_EQ(PadOf(FIRST_PAD_SETTING), 0) << "by index";
    std::filesystem::remove(folder / "config.pad");
    ASSERT_TRUE(Save());
    EXPECT_FALSE(std::filesystem::exists(folder / "config.pad"));
}

TEST_F(PadIdentityRuns, WithoutConfigSavTheDefaultsStayAndASaveRemembersThePadsPresent) {
    WriteFile("config.pad", "KEYCONFIG_PADS 1\npad 1\n  instance {B0000000-7E57-4D1B-A0B1-"
                            "000000000003}\n  product {0000000B-7E57-4D1B-A0B1-000000000000}\n"
                            "  product name Arcade Stick\n  instance name Arcade Stick\n");
    Start({PadA1(), Stick()});
    EXPECT_EQ(PadOf(FIRST_PAD_SETTING), 0) << "the defaults name the pads present";
    ASSERT_TRUE(Save());
    EXPECT_EQ(PadLines(), PAD_A1_THEN_STICK);
}

} // namespace
