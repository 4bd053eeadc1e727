#include "simframe/parameter_entry.h"

#include "platform/message_box.h"
#include "simframe/sim_window.h"
#include "support/integer_entry.h"

namespace simframe {

using namespace platform;

std::optional<int> SimWindow::askParameter(const ParameterEntry& entry, int current) const
{
    const QString prompt = entry.prompt.arg(entry.minimum).arg(entry.maximum);
    QString text = QString::number(current);
    for (;;) {
        const std::optional<QString> typed = inputDialog(this, entry.caption, prompt, text, entry.maxChars);
        if (!typed) return std::nullopt;
        text = *typed;
        if (const auto value = support::parseDialogIntegerInRange(text.toStdString(), entry.minimum, entry.maximum))
            return static_cast<int>(*value);
        beep();
        if (messageBox(this, entry.refusal.arg(text), "Input Error!", QMessageBox::Warning,
                       QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
            return std::nullopt;
    }
}

} // namespace simframe
