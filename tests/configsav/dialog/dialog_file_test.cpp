// configsav against the component itself: a file that the dialog's OK wrote prints, checks
// and comes back byte for byte through write, and check's verdict on any bytes is the
// loader's, with the loader's message.
#include <sstream>

#include "keyconfig/pad_identity.h"
#include "platform/xinput/xinput_driver.h"
#include "tests/configsav/configsav_fixture.h"
#include "tests/keyconfig/config_file_fixture.h"
#include "tests/keyconfig/entry_fixture.h"
#include "tools/configsav/commands.h"

namespace {

using DialogSavedFile = KeyConfigEntryTest;

using platform::driver::MessageBoxesShown;

Bytes ReadFile(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(DialogSavedFile, AFileTheDialogSavedPrintsChecksAndWritesBackTheSameBytes) {
    WithPads(2);
    scenario.Focus(IDC_ASSIGN_UP)
        .TapKey(DIK_Z)
        .TapKey(146) // the colon key of a Japanese keyboard, named ":" as 40 is
        .SetPadButton(1, 6, true)
        .Ticks(1)
        .SetPadButton(1, 6, false)
        .ChooseTab(8)
        .Focus(IDC_ASSIGN_BTN4)
        .TapKey(148) // 半角/全角
        .ChooseComboItem(IDC_PLAYER2_COMBO, 8)
        .Click(IDB_OK);
    RunEntry();
    Bytes saved = ReadFile("config.sav");
    ASSERT_EQ(saved.size(), CONFIG_FILE_SIZE);

    std::ostringstream text, checked, err;
    ASSERT_EQ(PrintCommand("config.sav", Contents(saved), false, text, err), EXIT_LOADS);
    for (const char* line : {"setting 1\n  Up       Z\n  Down     :  (-1 146)\n"
                             "  Left     PAD2:Btn[7]\n  Right    →\n",
                             "  Button4  半角/全角\nplayer 1  setting 1\nplayer 2  setting 9\n"})
        EXPECT_NE(text.str().find(Shown(line)), std::string::npos) << text.str();
    EXPECT_EQ(CheckCommand("config.sav", Contents(saved), checked, err), EXIT_LOADS);
    EXPECT_EQ(checked.str(), "config.sav: loads\n");
    ASSERT_EQ(WriteCommand("keys.txt", text.str(), "written.sav", err), EXIT_LOADS) << err.str();
    EXPECT_EQ(ReadFile("written.sav"), saved);
    EXPECT_EQ(err.str(), "");
}

// With the XInput reader and config.pad on: the controller is PAD1 (its DirectInput view
// first), a plain pad PAD2. print names the controller's buttons as the dialog does only with
// the config.pad the dialog wrote beside the file, and write takes those names back.
TEST_F(DialogSavedFile, AControllersButtonsPrintByTheirNamesWithTheConfigPadBesideTheFile) {
    namespace driver = platform::driver;
    int view = driver::AddPad();
    driver::SetPadDevicePath(view, "\\\\?\\HID#VID_045E&PID_028E&IG_00#1&0&0&0#{x}");
    driver::ConnectXInputGamepad(0);
    driver::AddPad();
    input.bReadXInput = true;
    UsePadIdentityFile(&input);
    scenario.Focus(IDC_ASSIGN_BTN1)
        .Do([] { driver::SetXInputTriggers(0, 255, 0); })
        .Ticks(1)
        .Do([] { driver::SetXInputTriggers(0, 0, 0); })
        .Focus(IDC_ASSIGN_BTN2)
        .Do([] { driver::SetXInputButtons(0, XINPUT_GAMEPAD_BACK); })
        .Ticks(1)
        .Do([] { driver::SetXInputButtons(0, 0); })
        .Focus(IDC_ASSIGN_BTN3)
        .SetPadButton(1, 10, true)
        .Ticks(1)
        .SetPadButton(1, 10, false)
        .Click(IDB_OK);
    RunEntry();
    UsePadIdentityFile(nullptr);
    Bytes saved = ReadFile("config.sav");
    FileContents padFile = Contents(ReadFile("config.pad"));
    ASSERT_EQ(saved.size(), CONFIG_FILE_SIZE);
    std::string padText(padFile.bytes.begin(), padFile.bytes.end());
    EXPECT_NE(padText.find("\npad 1 xinput\n"), std::string::npos) << padText;
    EXPECT_NE(padText.find("\npad 2\n"), std::string::npos) << padText;

    const std::string named = "  Button1  PAD1:LT\n  Button2  PAD1:Back\n  Button3  PAD2:Btn[11]\n";
    const std::string numbered =
        "  Button1  PAD1:Btn[11]\n  Button2  PAD1:Btn[7]\n  Button3  PAD2:Btn[11]\n";
    std::ostringstream text, plain, checked, err;
    ASSERT_EQ(PrintCommand("config.sav", Contents(saved), false, text, err, padFile), EXIT_LOADS);
    EXPECT_NE(text.str().find(named), std::string::npos) << text.str();
    ASSERT_EQ(PrintCommand("config.sav", Contents(saved), false, plain, err), EXIT_LOADS);
    EXPECT_NE(plain.str().find(numbered), std::string::npos) << plain.str();
    EXPECT_EQ(CheckCommand("config.sav", Contents(saved), checked, err, padFile), EXIT_LOADS);
    // The defaults' own: K twice, PAD3 bound; nothing of the pads config.pad names.
    EXPECT_NE(checked.str().find("config.sav: loads, 2 warnings\n"), std::string::npos)
        << checked.str();
    ASSERT_EQ(WriteCommand("keys.txt", text.str(), "written.sav", err), EXIT_LOADS) << err.str();
    EXPECT_EQ(ReadFile("written.sav"), saved);
    EXPECT_EQ(err.str(), "");
}

class LoaderAgreement : public ConfigFileFixture {};

TEST_F(LoaderAgreement, CheckLoadsExactlyWhatTheLoaderLoadsAndGivesItsMessage) {
    std::mt19937 random(1052);
    Bytes image = ImageOf(RandomTable(random), RandomMap(random));
    std::vector<Bytes> files = {Bytes(), Bytes(image.begin(), image.begin() + 14),
                                Bytes(image.begin(), image.begin() + 15),
                                Bytes(image.begin(), image.end() - 1), image};
    Bytes longer(image.begin(), image.begin() + 14);
    longer.insert(longer.end(), {'x', 'y', 0});
    longer.insert(longer.end(), image.begin() + 15, image.end());
    files.push_back(longer);
    files.push_back(Bytes(longer.begin(), longer.end() - 1));
    for (int i = 0; i < 200; ++i) {
        Bytes file = image;
        file.resize(290 + random() % 30, 0xEE);
        file[random() % 20] = uint8_t(random() % 3 ? 0 : random());
        files.push_back(file);
    }
    int loads = 0;
    for (const Bytes& file : files) {
        SCOPED_TRACE(::testing::Message() << file.size() << " bytes");
        ResetPlatformHere();
        WriteSaveFile(file);
        CInput none;
        CConfig model(&none);
        model.SetDefaults();
        bool bLoaded = model.LoadConfig();

        std::ostringstream out, err;
        int status = CheckCommand("config.sav", Contents(file), out, err);
        ASSERT_EQ(status == EXIT_LOADS, bLoaded);
        if (bLoaded) {
            KeyAssignTable table;
            PlayerSettingMap map;
            ASSERT_TRUE(DecodeConfigImage(file.data(), file.size(), &table, &map));
            EXPECT_TRUE(SameConfig(model.workingTable, model.playerMap, table, map));
            ++loads;
            continue;
        }
        ASSERT_EQ(MessageBoxesShown().size(), 1u);
        EXPECT_EQ(
            out.str().find("config.sav: rejected: " + Shown(MessageBoxesShown()[0].text.c_str())),
            0u)
            << out.str();
    }
    // Both ways are tried, many times each.
    EXPECT_GT(loads, 20);
    EXPECT_GT(int(files.size()) - loads, 20);
}

TEST(ConsoleText, NativelyTheConsoleIsUtf8) {
    EXPECT_EQ(ShiftJisToUtf8("↑ 半角/全角 \\"), u8"↑ 半角/全角 \\");
}

} // namespace
