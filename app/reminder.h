#pragma once
#include "platform/win_types.h"

#include <string>

namespace platform {
class Window;
}

namespace app {

// Shows the reminder file with the closing question in a message box; the box's
// answer, or 3 when the file cannot be opened.
int showReminder(const platform::Window* owner, const std::string& path, const std::string& caption,
                 platform::UINT style);

} // namespace app
