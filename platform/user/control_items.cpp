// The item lists of combo boxes and tab controls, and the selection in them.
#include "platform/user/controls.h"

namespace platform {

bool ValidItemIndex(const Window& control, WPARAM index) {
    return int(index) >= 0 && int(index) < int(control.items.size());
}

void InsertItem(Window& control, int index, const ListItem& item) {
    control.items.insert(control.items.begin() + index, item);
    if (control.selection >= index)
        ++control.selection; // the selected item stays selected
}

} // namespace platform
