#pragma once
#include "support/files/io_result.h"

#include <string>

namespace platform {
class Window;
}
namespace config {
struct OptionsWriteResult;
}

namespace config {

// Tells the user that a file operation failed, with its I/O result; the program goes on.
void reportFileError(const platform::Window* owner, const std::string& action, const std::string& path,
                     support::IoResult result);

// Tells the user that saving sunopts.ini failed: the ordinary "Cannot Save File"
// box, or, when the previous file could not be kept as the backup, one that says
// so and that sunopts.ini was left as it was. Nothing is shown for a save that worked.
void reportOptionsSaveError(const platform::Window* owner, const config::OptionsWriteResult& result);

} // namespace config
