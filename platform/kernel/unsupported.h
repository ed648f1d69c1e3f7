// What the stand-in does with a call or an argument it has no behaviour for: it says so on
// stderr and fails the call, rather than pretending.
#pragma once

namespace standin {

// Prints "<function>: <what> is not supported by the stand-in" on stderr and sets the last
// error to ERROR_CALL_NOT_IMPLEMENTED. The caller then returns its documented failure result.
void ReportUnsupported(const char* function, const char* what);

} // namespace standin
