// The key-configuration dialog, alone and under a message box, painted on screens from 1 x 1
// to 300 x 100: from 80 x 18 on every text is whole, below it the screen says so instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/common/platform_reset.h"
#include "platform/platform.h"
#include "platform/user/front_end_hook.h"
#include "platform/user/user_input.h"
#include "platform/kernel/virtual_clock.h"
#include "platform/terminal/dialog_painter.h"
#include "platform/terminal/window_pictures.h"
#include "res/resource.h"
#include "tests/terminal/program/setting_controls.h"

namespace {

namespace ui = platform::ui;
using platform::terminal::PaintWindows;
using platform::terminal::PictureWindows;
using platform::terminal::ScreenBuffer;
using platform::terminal::TextEncoder;

// The longest labels a capture writes, and labels of brackets.
const char* const kLabels[8] = {"PAD16:Btn[32]", "WebFavorites", "]", "[",
                                "UNDEF",         "PAD2:Btn[3]",  "Z", "Space"};

INT_PTR CALLBACK Procedure(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        FillSettingControls(hDlg);
        for (int slot = 0; slot < 8; ++slot)
            SetDlgItemTextA(hDlg, IDC_ASSIGN_UP + slot, kLabels[slot]);
        return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDB_INIT)
        MessageBoxA(nullptr, "ファイルの保存に失敗しました。", nullptr, MB_ICONWARNING);
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL)
        EndDialog(hDlg, IDCANCEL);
    return FALSE;
}

// What a person must be able to read, in UTF-8.
std::vector<std::string> DialogTexts() {
    std::vector<std::string> texts = {u8"VQ キーコンフィグ",
                                      u8"[設定１]",
                                      "OK",
                                      u8"ｷｬﾝｾﾙ",
                                      u8"初期化",
                                      u8"↑",
                                      u8"↓",
                                      u8"←",
                                      u8"→",
                                      u8"ボタン１",
                                      u8"ボタン２",
                                      u8"ボタン３",
                                      u8"ボタン４",
                                      u8"プレイヤー1",
                                      u8"プレイヤー2",
                                      u8"プレイヤー3",
                                      u8"プレイヤー4",
                                      u8"プレイヤー5",
                                      u8"設定５"};
    for (const char* label : kLabels)
        texts.push_back(label);
    return texts;
}
const std::vector<std::string> kBoxTexts = {u8"エラー", u8"ファイルの保存に失敗しました。",
                                            "[[ OK ]]"};

const char kEnlarge[] = "80x18 needed";

const int kWidths[] = {1, 2, 5, 20, 29, 40, 62, 79, 80, 81, 120, 300};
const int kHeights[] = {1, 2, 5, 12, 17, 18, 19, 24, 30, 100};

struct SizeChecks {
    TextEncoder utf8{"UTF-8"};

    // Paints the windows shown at each size of the table, growing, then shrinking again.
    void AtEverySize(const std::vector<std::string>& texts) {
        std::vector<std::pair<int, int>> sizes;
        for (int cols : kWidths)
            for (int rows : kHeights)
                sizes.push_back({cols, rows});
        for (std::size_t i = sizes.size(); i-- > 0;)
            sizes.push_back(sizes[i]);
        for (const auto& size : sizes)
            AtSize(size.first, size.second, texts);
    }

    void AtSize(int cols, int rows, const std::vector<std::string>& texts) {
        SCOPED_TRACE(std::to_string(cols) + "x" + std::to_string(rows));
        ScreenBuffer screen(cols, rows);
        bool shown = PaintWindows(screen, utf8, PictureWindows(), "");
        std::string all;
        for (int row = 0; row < rows; ++row)
            all += screen.RowText(row) + "\n";
        bool big = cols >= 80 && rows >= 18;
        EXPECT_EQ(shown, big) << all;
        if (big) {
            for (const std::string& text : texts)
                EXPECT_NE(all.find(text), std::string::npos) << text << " in\n" << all;
        } else {
            std::string start = std::string(kEnlarge).substr(0, std::size_t(cols));
            EXPECT_NE(all.find(start), std::string::npos) << all;
            EXPECT_EQ(all.find(u8"キーコンフィグ"), std::string::npos) << all;
        }
    }
};

TEST(ScreenSizes, EveryTextIsWholeFromTheMinimumOnAndBelowItTheScreenSaysWhatIsNeeded) {
    platform::driver::ResetPlatform();
    struct Host {
        SizeChecks checks;
        int idleCalls = 0;
        bool Idle() {
            platform::AdvanceVirtualTimeTo(platform::VirtualNow() + 10);
            HWND hTop = ui::TopLevelWindows().back();
            switch (++idleCalls) {
            case 1: // the dialog
                checks.AtEverySize(DialogTexts());
                ui::PostClick(GetDlgItem(hTop, IDB_INIT));
                return true;
            case 2: // a message box over it
                checks.AtEverySize(kBoxTexts);
                ui::PostKeyDown(DIK_RETURN);
                return true;
            case 3:
                ui::PostKeyDown(DIK_ESCAPE);
                return true;
            }
            return false;
        }
    } host;
    ui::FrontEnd hook{[](void* p) { return static_cast<Host*>(p)->Idle(); }, nullptr, &host};
    ui::InstallFrontEnd(&hook);
    INT_PTR result =
        DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_KEYCONFIG), nullptr, Procedure, 0);
    ui::InstallFrontEnd(nullptr);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(host.idleCalls, 3);
}

} // namespace
