#include "app/reminder.h"

#include "platform/message_box.h"
#include "support/reminder_text.h"
#include "support/shared_content.h"

namespace app {

int showReminder(const platform::Window* owner, const std::string& path, const std::string& caption,
                 platform::UINT style)
{
    const auto text = support::reminderText(support::locateContent(path));
    if (!text) return 3;
    return platform::MessageBox(owner, *text, caption, style);
}

} // namespace app
