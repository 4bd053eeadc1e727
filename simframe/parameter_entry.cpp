#include "simframe/parameter_entry.h"

#include "platform/message_box.h"
#include "platform/window.h"
#include "support/formatting.h"
#include "support/integer_entry.h"

namespace simframe {

using namespace platform;

std::optional<int> askParameter(const Window& owner, const ParameterEntry& entry, int current)
{
    const std::string prompt = "Enter Number of " + entry.subject + " (" + support::formatInteger(entry.minimum) +
                               " ... " + support::formatInteger(entry.maximum) + ")";
    std::string text = support::formatInteger(current);
    for (;;) {
        if (!InputDialog(&owner, entry.caption, prompt, text, entry.maxChars)) return std::nullopt;
        if (const auto value = support::parseDialogIntegerInRange(text, entry.minimum, entry.maximum))
            return static_cast<int>(*value);
        MessageBeep(0);
        const std::string refusal = entry.name + " (=" + text + ") is Invalid or Out of Range!";
        if (MessageBox(&owner, refusal, "Input Error!", MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
            return std::nullopt;
    }
}

} // namespace simframe
