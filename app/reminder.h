#pragma once
#include "platform/message_box.h"

#include <optional>
#include <string>

namespace platform {
class Window;
}

namespace app {

// The reminder file's text (as support::reminderText gives it) with the
// closing question in the reader's language, cut at 1023 characters in all.
QString reminderMessage(const std::string& fileText);

// Shows the reminder file with the closing question in a box with OK and
// Cancel; the answer, or nothing when the file cannot be opened.
std::optional<platform::Answer> showReminder(const platform::Window* owner, const std::string& path,
                                             const QString& caption);

} // namespace app
