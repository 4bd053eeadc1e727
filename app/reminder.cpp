#include "app/reminder.h"

#include "platform/text_decoding.h"
#include "support/files/reminder_text.h"
#include "support/files/shared_content.h"

namespace app {

std::optional<platform::Answer> showReminder(const platform::Window* owner, const std::string& path,
                                             const QString& caption)
{
    const auto text = support::reminderText(support::locateContent(path));
    if (!text) return std::nullopt;
    return platform::messageBox(owner, platform::fileText(*text), caption, QMessageBox::Critical,
                                QMessageBox::Ok | QMessageBox::Cancel);
}

} // namespace app
