#pragma once
// The standard input dialog, through the installed ModalUi.
#include <QString>

#include <optional>

namespace platform {

class Window;

// Caption, prompt, one edit field of at most maxChars characters, OK and
// Cancel. The entry on OK, nothing on Cancel.
std::optional<QString> inputDialog(const Window* owner, const QString& caption, const QString& prompt,
                                   const QString& text, int maxChars);

} // namespace platform
