// Linked into the sample host for the terminal session test: a slow disk, on which every
// WriteFile takes 400 ms, so that a signal can come in the middle of a save. Set before
// main() runs, so that the host itself stays as it is.
#include "platform/kernel/kernel_driver.h"

namespace {

const bool slowed = (platform::driver::SlowFileWrites(400), true);

} // namespace
