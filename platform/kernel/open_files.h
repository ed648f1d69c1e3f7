// Test driver: the file handles the program holds open, so that a test can check that every
// path closed what it opened. ResetPlatform closes whatever is left.
#pragma once

#include <cstddef>

namespace standin::driver {

std::size_t OpenFileHandleCount();

} // namespace standin::driver
