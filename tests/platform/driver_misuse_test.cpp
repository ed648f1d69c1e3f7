// The test driver used wrongly fails the test that used it, with what was wrong.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/dinput/dinput_driver.h"
#include "platform/kernel/kernel_driver.h"
#include "platform/common/platform_reset.h"

namespace {

namespace driver = platform::driver;

TEST(DriverMisuse, EveryDriverCallRejectsMisuseWithAnInvalidArgument) {
    driver::ResetPlatform();
    int pad = driver::AddPad();
    const struct {
        const char* misuse;
        std::function<void()> call;
        const char* says;
    } kCases[] = {
        {"an unknown pad", [&] { driver::SetPadButton(pad + 1, 0, true); }, "no virtual pad 1"},
        {"the GUID of an unknown pad", [&] { driver::PadInstanceGuid(pad + 1); },
         "no virtual pad 1"},
        {"button 32", [&] { driver::SetPadButton(pad, 32, true); }, "buttons 0..31, not 32"},
        {"a raw axis past the range",
         [&] { driver::SetPadAxes(pad, driver::kPadAxisRawMax + 1, 0); }, "out of range"},
        {"scan code 256", [] { driver::SetKeyboardKey(256, true); }, "0..255, not 256"},
        {"a fault on AddRef",
         [] {
             driver::InjectFault(driver::DiTarget::Keyboard(), driver::DiMethod::AddRef, E_FAIL);
         },
         "take no faults"},
        {"write number 0", [] { driver::FailNthWrite(0); }, "call number 0"},
        {"read number -1", [] { driver::ShortNthRead(-1, 4); }, "call number -1"},
        {"flush number 0", [] { driver::FailNthFlush(0); }, "call number 0"},
        {"a cut after step 0", [] { driver::CutPowerAfterStep(0); }, "step number 0"},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.misuse);
        try {
            test.call();
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(test.says), std::string::npos) << error.what();
        }
    }
    driver::ResetPlatform();
}

} // namespace
