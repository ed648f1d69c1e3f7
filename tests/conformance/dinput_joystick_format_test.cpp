// The joystick record of c_dfDIJoystick: where DirectInput puts each object, the hat that
// many pads report their D-pad through above all.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "platform/platform.h"

namespace {

TEST(DirectInputJoystickFormat, HatsLieBetweenTheSlidersAndTheButtons) {
    EXPECT_EQ(sizeof(DIJOYSTATE), 80u);
    EXPECT_EQ(c_dfDIJoystick.dwDataSize, 80u);
    EXPECT_EQ(offsetof(DIJOYSTATE, rgdwPOV), 32u);
    EXPECT_EQ(DIJOFS_POV(0), 32u);
    EXPECT_EQ(DIJOFS_POV(3), 44u);

    std::vector<DWORD> axes, hats, buttons;
    for (DWORD i = 0; i < c_dfDIJoystick.dwNumObjs; ++i) {
        const DIOBJECTDATAFORMAT& object = c_dfDIJoystick.rgodf[i];
        const DWORD type = DIDFT_GETTYPE(object.dwType);
        if (type & DIDFT_POV)
            hats.push_back(object.dwOfs);
        else if (type & DIDFT_BUTTON)
            buttons.push_back(object.dwOfs);
        else if (type & DIDFT_AXIS)
            axes.push_back(object.dwOfs);
    }
    EXPECT_EQ(axes, (std::vector<DWORD>{0, 4, 8, 12, 16, 20, 24, 28}));
    EXPECT_EQ(hats, (std::vector<DWORD>{32, 36, 40, 44}));
    ASSERT_EQ(buttons.size(), 32u);
    for (DWORD button = 0; button < 32; ++button)
        EXPECT_EQ(buttons[button], DIJOFS_BUTTON(button));
}

} // namespace
