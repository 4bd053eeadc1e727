/*
 * Asks for a whole number in an input dialog until the number lies in range or the user cancels.
 */
#include "simframe/parameter_entry.h"

#include "platform/message_box.h"
#include "platform/input_dialog.h"
#include "platform/user_signals.h"
#include "support/integer_entry.h"

#include <QCoreApplication>

namespace simframe {

using namespace platform;

std::optional<int> askParameter(const Window& owner, const ParameterEntry& entry, int current)
{
    const auto text_ = [](const char* source) { return QCoreApplication::translate("ParameterEntry", source); };
    const QString caption = text_(entry.caption);
    const QString prompt = text_(entry.prompt).arg(entry.minimum).arg(entry.maximum);
    // The dialog starts from the current value and, after a refusal, from the text just refused,
    // so the user can correct it.
    QString text = QString::number(current);
    for (;;) {
        const std::optional<QString> typed = inputDialog(&owner, caption, prompt, text, entry.maxChars);
        if (!typed) return std::nullopt;
        text = *typed;
        if (const auto value = support::parseDialogIntegerInRange(text.toStdString(), entry.minimum, entry.maximum))
            return static_cast<int>(*value);
        beep();
        // Anything but OK in the warning, closing it included, cancels the whole request.
        if (messageBox(&owner, text_(entry.refusal).arg(text), QCoreApplication::translate("ParameterEntry", "Input Error!"), QMessageBox::Warning,
                       QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
            return std::nullopt;
    }
}

} // namespace simframe
