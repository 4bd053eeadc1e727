#include "simframe/parameter_entry.h"

#include "platform/message_box.h"
#include "platform/window.h"
#include "support/formatting.h"
#include "support/integer_entry.h"

namespace simframe {

using namespace platform;

std::optional<int> askParameter(const Window& owner, const ParameterEntry& entry, int current)
{
    const QString prompt = QString::fromStdString("Enter Number of " + entry.subject + " (" +
                                                  support::formatInteger(entry.minimum) + " ... " +
                                                  support::formatInteger(entry.maximum) + ")");
    QString text = QString::fromStdString(support::formatInteger(current));
    for (;;) {
        const std::optional<QString> typed =
            inputDialog(&owner, QString::fromStdString(entry.caption), prompt, text, entry.maxChars);
        if (!typed) return std::nullopt;
        text = *typed;
        if (const auto value = support::parseDialogIntegerInRange(text.toStdString(), entry.minimum, entry.maximum))
            return static_cast<int>(*value);
        beep();
        const QString refusal = QString::fromStdString(entry.name) + " (=" + text + ") is Invalid or Out of Range!";
        if (messageBox(&owner, refusal, "Input Error!", QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel) !=
            QMessageBox::Ok)
            return std::nullopt;
    }
}

} // namespace simframe
