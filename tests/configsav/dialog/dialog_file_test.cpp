// configsav against the component itself: a file that the dialog's OK wrote prints, checks
// and comes back byte for byte through write, and check's verdict on any bytes is the
// loader's, with the loader's message.
#include <sstream>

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
