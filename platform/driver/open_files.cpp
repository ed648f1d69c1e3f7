#include "platform/driver/open_files.h"

#include "platform/standin/file_handles.h"

namespace standin::driver {

std::size_t OpenFileHandleCount() {
    return OpenFileCount();
}

} // namespace standin::driver
