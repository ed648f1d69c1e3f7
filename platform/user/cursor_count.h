// The cursor's display count, which ShowCursor moves (starts at 0).
#pragma once

namespace standin {

int CursorCount();
void SetCursorCount(int count);

} // namespace standin
