#include "platform/terminal/window_pictures.h"

#include "platform/user/window_view.h"

namespace platform::terminal {

std::vector<WindowPicture> PictureWindows() {
    std::vector<WindowPicture> pictures;
    for (HWND hWnd : ui::TopLevelWindows()) {
        WindowPicture picture;
        if (!ui::ViewWindow(hWnd, picture.view))
            continue;
        for (HWND hControl : ui::ChildWindows(hWnd)) {
            ControlPicture control{};
            if (!ui::ViewWindow(hControl, control.view))
                continue;
            picture.controls.push_back(control);
        }
        pictures.push_back(picture);
    }
    return pictures;
}

} // namespace platform::terminal
