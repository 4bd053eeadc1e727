#include "app/reminder.h"

#include "platform/text_decoding.h"
#include "support/files/reminder_text.h"
#include "support/files/shared_content.h"

#include <QCoreApplication>

namespace app {

QString reminderMessage(const std::string& fileText)
{
    //: The last line of the quit reminder; OK and Cancel are the box's buttons, named as they read.
    const QString question = QCoreApplication::translate("Reminder", "Select \"OK\" to Quit Exercise, \"Cancel\" to Continue.");
    return (platform::fileText(fileText) + question).left(static_cast<qsizetype>(support::reminderLimit));
}

std::optional<platform::Answer> showReminder(const platform::Window* owner, const std::string& path,
                                             const QString& caption)
{
    const auto text = support::reminderText(support::locateContent(path));
    if (!text) return std::nullopt;
    return platform::messageBox(owner, reminderMessage(*text), caption, QMessageBox::Critical,
                                QMessageBox::Ok | QMessageBox::Cancel);
}

} // namespace app
