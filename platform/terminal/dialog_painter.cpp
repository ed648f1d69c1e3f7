#include "platform/terminal/dialog_painter.h"

#include <algorithm>
#include <iterator>

#include "platform/terminal/cell_layout.h"

namespace platform::terminal {
namespace {

using ui::WindowView;

// Static types beyond those the component uses (values as documented).
const DWORD kStaticTypeMask = 0x1F;
const DWORD kStaticNoPrefix = 0x80;

struct Text {
    std::vector<Glyph> glyphs;
    int mnemonic = -1; // the glyph a single '&' marked
};

Text TextOf(const TextEncoder& encoder, const std::string& sjis, bool bPrefixes) {
    Text text;
    std::vector<Glyph> glyphs = encoder.Glyphs(sjis);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (bPrefixes && glyphs[i].bytes == "&" && i + 1 < glyphs.size()) {
            ++i; // "&&" is one '&'; "&x" underlines x
            if (glyphs[i].bytes != "&")
                text.mnemonic = int(text.glyphs.size());
        }
        text.glyphs.push_back(glyphs[i]);
    }
    return text;
}

// The cells from `col` on up to the mnemonic glyph.
int MnemonicOffset(const Text& text) {
    int offset = 0;
    for (int i = 0; i < text.mnemonic; ++i)
        offset += text.glyphs[std::size_t(i)].width;
    return offset;
}

enum class Align { Left, Centre, Right };

// Writes a text into `cols` cells from `col`, aligned; the mnemonic is underlined.
void PutText(ScreenBuffer& screen, int col, int row, int cols, const Text& text, unsigned style,
             Align align) {
    int width = WidthOf(text.glyphs);
    int start = col;
    if (width < cols && align == Align::Centre)
        start = col + (cols - width) / 2;
    else if (width < cols && align == Align::Right)
        start = col + cols - width;
    screen.Put(start, row, text.glyphs, style, col + cols);
    if (text.mnemonic >= 0) {
        int at = start + MnemonicOffset(text);
        if (at < col + cols)
            screen.AddStyle(at, row, text.glyphs[std::size_t(text.mnemonic)].width, kUnderline);
    }
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += c;
    }
    return lines;
}

unsigned StateStyle(const WindowView& view) {
    unsigned style = kPlain;
    if (!view.bEnabled)
        style |= kDim;
    if (view.bFocused)
        style |= kReverse;
    return style;
}

// A field in brackets: the frame of edits, combo boxes and buttons.
void PutBrackets(ScreenBuffer& screen, int col, int row, int cols, const char* left,
                 const char* right, unsigned style) {
    screen.Fill(col, row, cols, style);
    screen.PutAscii(col, row, left, style, col + cols);
    int rightWidth = int(std::string(right).size());
    screen.PutAscii(col + cols - rightWidth, row, right, style, col + cols);
}

// Where a window's client area starts on the screen, and its scale.
struct Client {
    int col, row;
    CellScale scale;
};

void PaintPushButton(ScreenBuffer& screen, const TextEncoder& encoder, const WindowView& view,
                     int col, int row, int cols) {
    unsigned style = StateStyle(view) | (view.bDefaultButton ? kBold : kPlain);
    const char* left = view.bDefaultButton ? "[[" : "[";
    const char* right = view.bDefaultButton ? "]]" : "]";
    int frame = int(std::string(left).size());
    if (cols < 2 * frame + 1) {
        left = "[";
        right = "]";
        frame = 1;
    }
    PutBrackets(screen, col, row, cols, left, right, style);
    PutText(screen, col + frame, row, cols - 2 * frame, TextOf(encoder, view.text, true), style,
            Align::Centre);
}

void PaintButton(ScreenBuffer& screen, const TextEncoder& encoder, const ControlPicture& control,
                 const Client& client) {
    const WindowView& view = control.view;
    CellRect rect = CellsOf(client.scale, view.x, view.y, view.cx, view.cy);
    int col = client.col + rect.col;
    int row = client.row + LineRowOf(client.scale, view.y, view.cy);
    PaintPushButton(screen, encoder, view, col, row, rect.cols);
}

void PaintStatic(ScreenBuffer& screen, const TextEncoder& encoder, const WindowView& view,
                 const Client& client) {
    DWORD type = view.style & kStaticTypeMask;
    Align align = type == SS_CENTER ? Align::Centre : type == SS_RIGHT ? Align::Right : Align::Left;
    if (type > SS_RIGHT && type != 0xB && type != 0xC)
        return; // icons, bitmaps, rectangles and frames have no text to show
    CellRect rect = CellsOf(client.scale, view.x, view.y, view.cx, view.cy);
    std::vector<std::string> lines = Lines(view.text);
    int row = lines.size() == 1 ? LineRowOf(client.scale, view.y, view.cy) : rect.row;
    bool prefixes = (view.style & kStaticNoPrefix) == 0;
    unsigned style = view.bEnabled ? kPlain : kDim;
    for (const std::string& line : lines)
        PutText(screen, client.col + rect.col, client.row + row++, rect.cols,
                TextOf(encoder, line, prefixes), style, align);
}

// An edit box is an underlined field (its border) with no frame characters, so that any
// text, brackets included, reads as it is. A text longer than the field ends in a '>' of
// the other video.
void PaintEdit(ScreenBuffer& screen, const TextEncoder& encoder, const WindowView& view,
               const Client& client) {
    CellRect rect = CellsOf(client.scale, view.x, view.y, view.cx, view.cy);
    int col = client.col + rect.col;
    int row = client.row + LineRowOf(client.scale, view.y, view.cy);
    unsigned style = StateStyle(view) | ((view.style & WS_BORDER) ? kUnderline : kPlain);
    screen.Fill(col, row, rect.cols, style);
    Text text = TextOf(encoder, view.text, false);
    if (WidthOf(text.glyphs) <= rect.cols) {
        PutText(screen, col, row, rect.cols, text, style, Align::Left);
        return;
    }
    PutText(screen, col, row, rect.cols - 1, text, style, Align::Left);
    screen.PutAscii(col + rect.cols - 1, row, ">", style ^ kReverse, col + rect.cols);
}

void PaintComboBox(ScreenBuffer& screen, const TextEncoder& encoder, const WindowView& view,
                   const Client& client) {
    int height = std::min<int>(view.cy, kComboFieldHeight);
    CellRect rect = CellsOf(client.scale, view.x, view.y, view.cx, height);
    int col = client.col + rect.col;
    int row = client.row + LineRowOf(client.scale, view.y, height);
    unsigned style = StateStyle(view);
    if (rect.cols < 4) {
        screen.Fill(col, row, rect.cols, style);
        return;
    }
    PutBrackets(screen, col, row, rect.cols, "[", "v]", style);
    PutText(screen, col + 1, row, rect.cols - 4, TextOf(encoder, view.text, false), style,
            Align::Left);
}

void PaintTabControl(ScreenBuffer& screen, const TextEncoder& encoder, const WindowView& view,
                     const Client& client) {
    CellRect rect = CellsOf(client.scale, view.x, view.y, view.cx, view.cy);
    int col = client.col + rect.col;
    int row = client.row + rect.row;
    unsigned dim = view.bEnabled ? kPlain : kDim;
    if (rect.rows >= 3)
        screen.Box(col, row + 1, rect.cols, rect.rows - 1, dim);
    screen.Fill(col, row, rect.cols, kPlain);

    std::vector<Text> tabs;
    std::vector<int> widths;
    for (const std::string& item : view.items) {
        tabs.push_back(TextOf(encoder, item, true));
        widths.push_back(WidthOf(tabs.back().glyphs) + 2);
    }
    int available = rect.cols - 2; // a cell each side for the scroll marks
    int first = FirstVisibleTab(widths, view.selection, available);
    int at = col + 1;
    int last = first - 1;
    for (int i = first; i < int(tabs.size()); ++i) {
        int width = widths[std::size_t(i)];
        if (at + width > col + 1 + available)
            break;
        bool selected = i == view.selection;
        unsigned style = dim | (selected ? kBold : kPlain);
        if (selected && view.bFocused)
            style |= kReverse;
        PutBrackets(screen, at, row, width, selected ? "[" : " ", selected ? "]" : " ", style);
        PutText(screen, at + 1, row, width - 2, tabs[std::size_t(i)], style, Align::Left);
        at += width;
        last = i;
    }
    if (first > 0)
        screen.PutAscii(col, row, "<", dim, col + 1);
    if (last + 1 < int(tabs.size()))
        screen.PutAscii(col + rect.cols - 1, row, ">", dim, col + rect.cols);
    if (view.bFocused && view.selection < 0)
        screen.AddStyle(col + 1, row, available, kReverse); // focused without a selection
}

void PaintControl(ScreenBuffer& screen, const TextEncoder& encoder, const ControlPicture& control,
                  const Client& client) {
    const WindowView& view = control.view;
    if (!view.bVisible)
        return;
    switch (view.kind) {
    case WindowKind::Button:
        PaintButton(screen, encoder, control, client);
        break;
    case WindowKind::Static:
        PaintStatic(screen, encoder, view, client);
        break;
    case WindowKind::Edit:
        PaintEdit(screen, encoder, view, client);
        break;
    case WindowKind::ComboBox:
        PaintComboBox(screen, encoder, view, client);
        break;
    case WindowKind::TabControl:
        PaintTabControl(screen, encoder, view, client);
        break;
    case WindowKind::Dialog:
    case WindowKind::MessageBox:
        break;
    }
}

// The frame of a top-level window: its caption bar (reverse video while it is the active
// window) over a box; the inside is cleared.
void PaintFrame(ScreenBuffer& screen, const TextEncoder& encoder, const WindowView& view, int col,
                int row, int cols, int rows, bool bActive) {
    for (int r = row; r < row + rows; ++r)
        screen.Fill(col, r, cols, kPlain);
    screen.Box(col, row, cols, rows, bActive ? kPlain : kDim);
    Text caption = TextOf(encoder, view.text, false);
    if (bActive) {
        screen.Fill(col, row, cols, kReverse | kBold);
        PutText(screen, col + 1, row, cols - 2, caption, kReverse | kBold, Align::Left);
    } else {
        screen.Fill(col + 1, row, std::min(cols - 2, WidthOf(caption.glyphs) + 2), kDim);
        PutText(screen, col + 2, row, cols - 4, caption, kDim, Align::Left);
    }
}

// The screen has room for the dialog at the coarsest scale at least.
void PaintDialog(ScreenBuffer& screen, const TextEncoder& encoder, const WindowPicture& window,
                 bool bActive, int helpRow) {
    const WindowView& view = window.view;
    CellScale scale;
    FitScale(view.cx, view.cy, screen.Cols() - 2, helpRow - 2, scale);
    CellRect client = CellsOf(scale, 0, 0, view.cx, view.cy);
    int cols = client.cols + 2;
    int rows = client.rows + 2;
    CellRect place = CellsOf(scale, view.x, view.y, 1, 1);
    int col = place.col;
    int row = place.row;
    if (view.style & DS_CENTER) {
        col = std::max(0, (screen.Cols() - cols) / 2);
        row = std::max(0, (helpRow - rows) / 2);
    }
    PaintFrame(screen, encoder, view, col, row, cols, rows, bActive);
    Client origin{col + 1, row + 1, scale};
    for (const ControlPicture& control : window.controls)
        PaintControl(screen, encoder, control, origin);
}

// A message box is laid out in cells: the text's lines, then a row of buttons, centred.
struct MessageBoxLayout {
    std::vector<Text> lines;
    std::vector<const WindowView*> buttons;
    int buttonWidth = 0;
    int rowWidth = 0; // of the buttons
    int cols = 0, rows = 0;
};

MessageBoxLayout LayOutMessageBox(const TextEncoder& encoder, const WindowPicture& window) {
    MessageBoxLayout box;
    for (const ControlPicture& control : window.controls) {
        if (control.view.kind == WindowKind::Static)
            for (const std::string& line : Lines(control.view.text))
                box.lines.push_back(TextOf(encoder, line, false));
        if (control.view.kind == WindowKind::Button) {
            box.buttons.push_back(&control.view);
            box.buttonWidth = std::max(
                box.buttonWidth, WidthOf(TextOf(encoder, control.view.text, true).glyphs) + 6);
        }
    }
    int textWidth = WidthOf(TextOf(encoder, window.view.text, false).glyphs) + 2;
    for (const Text& line : box.lines)
        textWidth = std::max(textWidth, WidthOf(line.glyphs));
    box.rowWidth = int(box.buttons.size()) * (box.buttonWidth + 2) - 2;
    box.cols = std::max(textWidth, box.rowWidth) + 6;
    box.rows = int(box.lines.size()) + 5;
    return box;
}

void PaintMessageBox(ScreenBuffer& screen, const TextEncoder& encoder, const WindowPicture& window,
                     bool bActive, int helpRow) {
    MessageBoxLayout box = LayOutMessageBox(encoder, window);
    int cols = box.cols;
    int rows = box.rows;
    int col = std::max(0, (screen.Cols() - cols) / 2);
    int row = std::max(0, (helpRow - rows) / 2);
    PaintFrame(screen, encoder, window.view, col, row, cols, rows, bActive);
    int lineRow = row + 2;
    for (const Text& line : box.lines)
        PutText(screen, col + 3, lineRow++, cols - 6, line, kPlain, Align::Left);
    int at = col + std::max(1, (cols - box.rowWidth) / 2);
    for (const WindowView* button : box.buttons) {
        PaintPushButton(screen, encoder, *button, at, row + rows - 2, box.buttonWidth);
        at += box.buttonWidth + 2;
    }
}

// The smallest screen on which every window shown is drawn whole, its help line included.
void NeededScreen(const TextEncoder& encoder, const std::vector<WindowPicture>& windows, int& cols,
                  int& rows) {
    cols = rows = 0;
    for (const WindowPicture& window : windows) {
        if (!window.view.bVisible)
            continue;
        int windowCols = 0, windowRows = 0;
        if (window.view.kind == WindowKind::MessageBox) {
            MessageBoxLayout box = LayOutMessageBox(encoder, window);
            windowCols = box.cols;
            windowRows = box.rows;
        } else {
            windowCols = MinimumCols(window.view.cx) + 2;
            windowRows = MinimumRows(window.view.cy) + 2;
        }
        cols = std::max(cols, windowCols);
        rows = std::max(rows, windowRows + 1);
    }
}

// In place of windows that would be cut: what size is needed, centred, as far as it fits.
// The size comes first and every line is short, so a tiny terminal still shows the size.
void PaintEnlargeScreen(ScreenBuffer& screen, int cols, int rows) {
    const std::string lines[] = {
        std::to_string(cols) + "x" + std::to_string(rows) + " needed",
        "(it is " + std::to_string(screen.Cols()) + "x" + std::to_string(screen.Rows()) + ")",
        "Enlarge the terminal",
        "Keys are ignored",
        "Ctrl+C quits",
    };
    const int count = int(std::size(lines));
    int top = std::max(0, (screen.Rows() - count) / 2);
    for (int i = 0; i < count; ++i) {
        const std::string& line = lines[i];
        int col = std::max(0, (screen.Cols() - int(line.size())) / 2);
        screen.PutAscii(col, top + i, line, i == 0 ? kBold : kPlain, screen.Cols());
    }
}

const WindowView* FocusedControl(const std::vector<WindowPicture>& windows) {
    for (const WindowPicture& window : windows)
        for (const ControlPicture& control : window.controls)
            if (control.view.bFocused)
                return &control.view;
    return nullptr;
}

} // namespace

std::string HelpLine(const WindowView* focused, int cols) {
    std::vector<std::string> parts;
    // A focused push button is what Enter pushes; elsewhere Enter pushes the default one.
    bool bButton = focused != nullptr && focused->kind == WindowKind::Button;
    if (focused != nullptr && focused->kind == WindowKind::TabControl)
        parts.push_back("Left/Right: choose tab");
    else if (focused != nullptr && focused->kind == WindowKind::ComboBox)
        parts.push_back("Up/Down: choose item");
    else if (bButton)
        parts.push_back("Space/Enter: push");
    parts.push_back("Tab/Shift+Tab: move");
    if (!bButton)
        parts.push_back("Enter: default button");
    parts.push_back("Esc: cancel");
    // The way out stays at the end; the others take the room before it, in order, each
    // whole or not at all.
    const std::string quit = "Ctrl+C: quit";
    std::string line;
    for (const std::string& part : parts) {
        std::string next = line.empty() ? part : line + "  " + part;
        if (int(next.size() + 2 + quit.size()) <= cols)
            line = next;
    }
    std::string withQuit = line.empty() ? quit : line + "  " + quit;
    return int(withQuit.size()) <= cols ? withQuit : line;
}

bool PaintWindows(ScreenBuffer& screen, const TextEncoder& encoder,
                  const std::vector<WindowPicture>& windows, const std::string& note) {
    screen.Clear();
    int neededCols = 0, neededRows = 0;
    NeededScreen(encoder, windows, neededCols, neededRows);
    if (screen.Cols() < neededCols || screen.Rows() < neededRows) {
        PaintEnlargeScreen(screen, neededCols, neededRows);
        return false;
    }
    int helpRow = screen.Rows() - 1;
    std::size_t top = windows.size();
    for (std::size_t i = windows.size(); i-- > 0;)
        if (windows[i].view.bVisible) {
            top = i;
            break;
        }
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const WindowView& view = windows[i].view;
        if (!view.bVisible)
            continue;
        if (view.kind == WindowKind::MessageBox)
            PaintMessageBox(screen, encoder, windows[i], i == top, helpRow);
        else
            PaintDialog(screen, encoder, windows[i], i == top, helpRow);
    }
    std::string help = !note.empty() ? note : HelpLine(FocusedControl(windows), screen.Cols());
    screen.PutAscii(0, helpRow, help, kDim, screen.Cols());
    return true;
}

} // namespace platform::terminal
