#pragma once
// Message boxes, the input dialog, the beep and the wait cursor: the program's
// ways of asking and telling, all through the installed ModalUi.
#include <QMessageBox>
#include <QString>

#include <optional>
#include <string_view>

class QDialog;

namespace platform {

class Window;

using Answer = QMessageBox::StandardButton;
using Buttons = QMessageBox::StandardButtons;

// A modal box with its icon and buttons; a CR LF or LF CR pair in the text is
// one line break. Escape and the frame's close button answer as the box's
// cancelling button does: Cancel, No, or the only button.
Answer messageBox(const Window* owner, const QString& text, const QString& caption, QMessageBox::Icon icon,
                  Buttons buttons = QMessageBox::Ok);
// The same, owned by a dialog that is showing (recorded with no owner window).
Answer messageBox(QDialog& owner, const QString& text, const QString& caption, QMessageBox::Icon icon,
                  Buttons buttons = QMessageBox::Ok);
void beep();

// The standard input dialog: caption, prompt, one edit field of at most
// maxChars characters, OK and Cancel. The entry on OK, nothing on Cancel.
std::optional<QString> inputDialog(const Window* owner, const QString& caption, const QString& prompt,
                                   const QString& text, int maxChars);

// The hourglass until the work of this moment is done.
void setWaitCursor();

// Text with its line breaks as the toolkit wants them.
QString plainLineBreaks(const QString& text);

// Text read from a file: UTF-8 when the bytes are valid UTF-8, else Latin-1.
QString fileText(std::string_view bytes);
// A Latin-1 text held by the program (file names, the options record).
inline QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace platform
