// MessageBoxA: every box is recorded; without a front end or a scenario to run it, it is
// answered at once with the auto-answer.
#include <cstdio>

#include "platform/seam.h"
#include "platform/standin/cursor_count.h"
#include "platform/standin/message_box_log.h"
#include "platform/standin/reset_hooks.h"

namespace standin {
namespace {

std::vector<MessageBoxRecord> boxes;
int autoAnswer = IDOK;

void ResetMessageBoxes() {
    boxes.clear();
    autoAnswer = IDOK;
}
const bool registered = RegisterResetHook(&ResetMessageBoxes);

} // namespace

std::vector<MessageBoxRecord>& MessageBoxLog() {
    return boxes;
}
int MessageBoxAutoAnswer() {
    return autoAnswer;
}
void SetMessageBoxAutoAnswer(int answer) {
    autoAnswer = answer;
}

} // namespace standin

int WINAPI MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
    if ((uType & MB_TYPEMASK) > MB_CANCELTRYCONTINUE) {
        std::fprintf(stderr, "standin: MessageBoxA: unknown button set 0x%X\n",
                     unsigned(uType & MB_TYPEMASK));
        SetLastError(ERROR_INVALID_MSGBOX_STYLE);
        return 0;
    }
    standin::MessageBoxRecord record;
    record.owner = hWnd;
    record.text = lpText ? lpText : "";
    record.captionIsNull = lpCaption == nullptr;
    record.caption = lpCaption ? lpCaption : "";
    record.type = uType;
    record.answer = standin::autoAnswer;
    record.cursorCountWhileShown = standin::CursorCount();
    standin::boxes.push_back(record);
    return record.answer;
}
