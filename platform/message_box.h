#pragma once
// Message boxes, through the installed ModalUi.
#include <QMessageBox>
#include <QString>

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

// Text with its line breaks as the toolkit wants them.
QString plainLineBreaks(const QString& text);

} // namespace platform
