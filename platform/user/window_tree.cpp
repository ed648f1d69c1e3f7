#include "platform/user/window_tree.h"

#include <memory>

#include "platform/user/message_queue.h"
#include "platform/common/service_resets.h"
#include "platform/user/timers.h"
#include "platform/user/front_end_hook.h"
#include "platform/user/window_view.h"

namespace platform {

namespace {

ULONG_PTR lastHandle = FIRST_HANDLE - HANDLE_STEP;

void CollectTree(HWND hWnd, std::vector<HWND>& tree) {
    tree.push_back(hWnd);
    if (Window* window = FindWindowRecord(hWnd))
        for (HWND child : window->children)
            CollectTree(child, tree);
}

} // namespace

ULONG_PTR firstIndexedHandle = FIRST_HANDLE;
std::vector<std::unique_ptr<Window>> windowsByNumber;

void ResetWindows() {
    windowsByNumber.clear();
    firstIndexedHandle = lastHandle + HANDLE_STEP;
}

Window& CreateWindowRecord(WindowKind kind, HWND hParent, int id) {
    lastHandle += HANDLE_STEP;
    auto window = std::make_unique<Window>();
    window->hWnd = reinterpret_cast<HWND>(lastHandle);
    window->kind = kind;
    window->hParent = hParent;
    window->id = id;
    // Room for a label's text up front, so that setting one later allocates nothing (UTF-16
    // holds fewer characters in place than a byte string does).
    window->text.reserve(ROOM_FOR_TEXT);
    Window& record = *window;
    windowsByNumber.push_back(std::move(window));
    if (kind != WindowKind::Dialog && kind != WindowKind::MessageBox)
        if (Window* parent = FindWindowRecord(hParent)) {
            parent->children.push_back(record.hWnd);
            parent->childIds.push_back(id);
        }
    return record;
}

void DestroyWindowTree(HWND hWnd) {
    Window* root = FindWindowRecord(hWnd);
    HWND hParent = root && root->kind != WindowKind::Dialog && root->kind != WindowKind::MessageBox
                       ? root->hParent
                       : nullptr;
    std::vector<HWND> tree;
    CollectTree(hWnd, tree);
    for (HWND member : tree)
        if (FindWindowRecord(member))
            SendMessageA(member, WM_DESTROY, 0, 0);
    for (HWND member : tree) {
        ForgetFocusIn(member);
        KillTimersOf(member);
        DropMessagesFor(member);
        if (FindWindowRecord(member) != nullptr)
            windowsByNumber[(reinterpret_cast<ULONG_PTR>(member) - firstIndexedHandle) /
                            HANDLE_STEP]
                .reset();
    }
    // A control leaves its dialog's list; a top-level window is in no list.
    if (Window* parent = FindWindowRecord(hParent)) {
        auto& children = parent->children;
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i] == hWnd) {
                children.erase(children.begin() + std::ptrdiff_t(i));
                parent->childIds.erase(parent->childIds.begin() + std::ptrdiff_t(i));
                break;
            }
    }
    NotifyWindowsChanged();
}

std::vector<HWND> ui::TopLevelWindows() {
    std::vector<HWND> result;
    for (const std::unique_ptr<Window>& window : windowsByNumber)
        if (window != nullptr &&
            (window->kind == WindowKind::Dialog || window->kind == WindowKind::MessageBox))
            result.push_back(window->hWnd);
    return result;
}

HWND TopLevelOf(HWND hWnd) {
    Window* window = FindWindowRecord(hWnd);
    while (window && window->kind != WindowKind::Dialog && window->kind != WindowKind::MessageBox)
        window = FindWindowRecord(window->hParent);
    return window ? window->hWnd : nullptr;
}

bool AcceptsInput(HWND hWnd) {
    Window* window = FindWindowRecord(hWnd);
    Window* top = FindWindowRecord(TopLevelOf(hWnd));
    return window && top && !(window->style & WS_DISABLED) && !(top->style & WS_DISABLED);
}

const char* ClassNameOf(WindowKind kind) {
    switch (kind) {
    case WindowKind::Dialog:
    case WindowKind::MessageBox:
        return "#32770";
    case WindowKind::Button:
        return "Button";
    case WindowKind::Edit:
        return "Edit";
    case WindowKind::Static:
        return "Static";
    case WindowKind::ComboBox:
        return "ComboBox";
    case WindowKind::TabControl:
        return WC_TABCONTROLA;
    }
    return "";
}

void NotifyWindowsChanged() {
    const ui::FrontEnd* frontEnd = ui::InstalledFrontEnd();
    if (frontEnd && frontEnd->pfnWindowsChanged)
        frontEnd->pfnWindowsChanged(frontEnd->pContext);
}

} // namespace platform
