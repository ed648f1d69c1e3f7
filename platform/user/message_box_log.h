// What MessageBoxA was asked to show and what it answered, kept for the test driver.
#pragma once

#include <string>
#include <vector>

#include "platform/seam.h"

namespace standin {

struct MessageBoxRecord {
    HWND owner;
    std::string text;    // Shift-JIS bytes as passed
    bool captionIsNull;  // the caller passed a null caption
    std::string caption; // empty when captionIsNull
    UINT type;
    int answer;                // what MessageBoxA returned
    int cursorCountWhileShown; // ShowCursor's display count while the box was up
};

std::vector<MessageBoxRecord>& MessageBoxLog();

// The answer given at once when no front end or scenario runs the box (default IDOK).
int MessageBoxAutoAnswer();
void SetMessageBoxAutoAnswer(int answer);

} // namespace standin
