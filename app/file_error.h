#pragma once
#include "support/io_result.h"

#include <string>

namespace platform {
class Window;
}

namespace app {

// Tells the user that a file operation failed, with its I/O result; the program goes on.
void reportFileError(const platform::Window* owner, const std::string& action, const std::string& path,
                     helioflux::IoResult result);

} // namespace app
