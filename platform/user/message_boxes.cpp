#include "platform/user/message_boxes.h"

#include "platform/user/cursor_count.h"

namespace standin::driver {

const std::vector<MessageBoxRecord>& MessageBoxesShown() {
    return MessageBoxLog();
}
void ClearMessageBoxes() {
    MessageBoxLog().clear();
}
void SetMessageBoxAutoAnswer(int answer) {
    standin::SetMessageBoxAutoAnswer(answer);
}
void SetCursorDisplayCount(int count) {
    SetCursorCount(count);
}
int CursorDisplayCount() {
    return CursorCount();
}

} // namespace standin::driver
