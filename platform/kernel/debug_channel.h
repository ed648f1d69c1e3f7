// The debug channel behind OutputDebugStringA: every string sent, kept for the test driver.
#pragma once

#include <string>
#include <vector>

namespace standin {

// The strings sent since the last reset, as raw bytes.
const std::vector<std::string>& DebugChannel();
void ClearDebugChannel();

} // namespace standin
