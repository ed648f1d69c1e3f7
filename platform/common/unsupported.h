// What the stand-in does with a call or an argument it has no behaviour for: it says so on
// stderr and fails the call, rather than pretending. Every service reports this way.
#pragma once

#include <string>

namespace platform {

// Prints "platform: <function>: <what> is not supported by the stand-in" on stderr and sets
// the last error to ERROR_CALL_NOT_IMPLEMENTED. The caller then returns its documented
// failure result (an HRESULT for DirectInput and DirectDraw).
void ReportUnsupported(const char* function, const std::string& what);

} // namespace platform
