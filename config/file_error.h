#pragma once
#include "support/files/io_result.h"

#include <QString>

namespace platform {
class Window;
}
namespace config {
struct OptionsWriteResult;
}

namespace config {

// Tells the user that a file operation failed: `text` says what failed, as a
// whole sentence that names the file, and the box adds the I/O result. The
// program goes on.
void reportFileError(const platform::Window* owner, const QString& text, support::IoResult result);

// Tells the user that saving sunopts.ini failed: the ordinary "Cannot Save File"
// box, or, when the previous file could not be kept as the backup, one that says
// so and that sunopts.ini was left as it was. Nothing is shown for a save that worked.
void reportOptionsSaveError(const platform::Window* owner, const config::OptionsWriteResult& result);

} // namespace config
