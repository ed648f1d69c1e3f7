// Test driver: the strings the program sent with OutputDebugStringA while recording
// (platform/kernel/recording.h) since the last reset.
// They are raw bytes (Shift-JIS), so compare them with literals of the sources or with hex.
#pragma once

#include <string>
#include <vector>

namespace standin::driver {

// One entry per call, in call order.
const std::vector<std::string>& DebugTraces();

// Every byte sent, all calls joined.
std::string DebugTraceBytes();

void ClearDebugTraces();

} // namespace standin::driver
