#include "platform/kernel/open_files.h"

#include "platform/kernel/file_handles.h"

namespace standin::driver {

std::size_t OpenFileHandleCount() {
    return OpenFileCount();
}

} // namespace standin::driver
