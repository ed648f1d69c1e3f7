// Reads a standard (not extended) DLGTEMPLATE resource into plain records.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/user/window_tree.h"

namespace platform {

struct DialogItemTemplate {
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
    int id;
    WindowKind kind;
    std::u16string text;
};

struct DialogTemplate {
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
    std::u16string caption;
    std::string fontFace; // Shift-JIS, with DS_SETFONT
    int pointSize;
    std::vector<DialogItemTemplate> items;
};

// False, with the reason in `error`, for damaged data or what the stand-in does not offer
// (extended templates, menus, window classes, control classes other than Button, Edit,
// Static, ComboBox and SysTabControl32, buttons other than push buttons, edit boxes that are not
// read-only, resource ordinals as control texts).
bool ParseDialogTemplate(const unsigned char* data, std::size_t size, DialogTemplate& result,
                         std::string& error);

} // namespace platform
