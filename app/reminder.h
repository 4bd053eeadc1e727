#pragma once
#include "platform/message_box.h"

#include <optional>
#include <string>

namespace platform {
class Window;
}

namespace app {

// Shows the reminder file with the closing question in a box with OK and
// Cancel; the answer, or nothing when the file cannot be opened.
std::optional<platform::Answer> showReminder(const platform::Window* owner, const std::string& path,
                                             const QString& caption);

} // namespace app
