// An input system on a fresh platform, in a scratch folder as the current directory, with
// AppState filled as the host fills it. The input system is destroyed at the end of each
// test, after which no DirectInput object may be left alive.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "tests/common/heap_hooks.h"
#include "tests/common/scratch_folder.h"
#include "input/cinput.h"
#include "input/pad_enumeration.h"
#include "platform/kernel/kernel_driver.h"
#include "platform/user/user_driver.h"
#include "platform/common/platform_reset.h"
#include "platform/common/recording.h"
#include "platform/dinput/dinput_driver.h"
#include "platform/ddraw/ddraw_driver.h"
#include "platform/kernel/module_resources.h"

namespace input_test {

namespace driver = platform::driver;
using driver::DiMethod;
using driver::DiTarget;
using Texts = std::vector<std::string>;

// A window handle for the foreground creation, which DirectInput refuses without one.
inline HWND MainWindow() {
    return reinterpret_cast<HWND>(0x1234);
}

class InputTest : public ScratchFolder {
protected:
    void SetUp() override {
        driver::ResetPlatform();
        driver::StartRecording(); // the input tests read the call log and the traces
        ScratchFolder::SetUp();
        AppState = APP_STATE();
        AppState.hInstance = platform::ProgramInstance();
        pInput = new CInput;
    }

    void TearDown() override {
        heap_hooks::ClearNewFailure();
        delete pInput;
        EXPECT_EQ(driver::LiveDiObjects(), std::vector<driver::LiveObject>{});
        EXPECT_EQ(PadEnumList.count, 0u);
        EXPECT_EQ(PadEnumList.ppPad, nullptr);
        if (AppState.pDirectDraw != nullptr)
            AppState.pDirectDraw->Release();
        AppState = APP_STATE();
        ScratchFolder::TearDown();
    }

    // Adds attached pads; returns the index of the first.
    static int AddPads(int count) {
        int first = -1;
        for (int i = 0; i < count; ++i) {
            int pad = driver::AddPad();
            if (first < 0)
                first = pad;
        }
        return first;
    }

    // A created input system whose call log and traces start empty.
    void Created(const char* pszKeyMap = nullptr) {
        ASSERT_TRUE(pInput->Create(pszKeyMap));
        driver::ClearDiCalls();
        driver::ClearDebugTraces();
    }

    // Shows warnings the way a full-screen application does, so that `observer` runs while
    // AppMessageBox is under way (just before the box itself).
    void OnWarning(std::function<void()> observer) {
        AppState.pDirectDraw = driver::CreateVirtualDirectDraw();
        AppState.bFullScreen = 1;
        driver::OnFlipToGDISurface(std::move(observer));
    }

    static Texts Boxes() {
        Texts texts;
        for (const driver::MessageBoxRecord& box : driver::MessageBoxesShown())
            texts.push_back(box.text);
        return texts;
    }

    CInput* pInput = nullptr;
};

} // namespace input_test
