/*
 * Shows the input dialog by forwarding every argument to the installed modal UI and returning its
 * answer.
 */
#include "platform/input_dialog.h"

#include "platform/modal_ui.h"

namespace platform {

std::optional<QString> inputDialog(const Window* owner, const QString& caption, const QString& prompt,
                                   const QString& text, int maxChars)
{
    return modalUi().inputDialog(owner, caption, prompt, text, maxChars);
}

} // namespace platform
