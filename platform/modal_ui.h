#pragma once
// How the window layer asks the person at the screen: message boxes, the
// input and save dialogs, modal dialogs, the beep and the wait cursor. The program uses the real Qt
// dialogs and modal loops; a test may install answers of its own instead.
#include <QMessageBox>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

class QDialog;
class QWidget;

namespace platform {

class Window;

class ModalUi {
public:
    virtual ~ModalUi() = default;
    // `parent` is the widget the box belongs to; `owner` its window object, if any.
    // The button pressed; Escape gives the box's cancelling button.
    virtual QMessageBox::StandardButton messageBox(QWidget* parent, const Window* owner, const QString& text,
                                                   const QString& caption, QMessageBox::Icon icon,
                                                   QMessageBox::StandardButtons buttons) = 0;
    // The entry on OK, nothing on Cancel.
    virtual std::optional<QString> inputDialog(const Window* owner, const QString& caption, const QString& prompt,
                                               const QString& text, int maxChars) = 0;
    // The path chosen, or nothing when the user cancels.
    virtual std::optional<std::string> saveFileName(const Window* owner, std::string_view caption,
                                                    const std::string& proposedPath, std::string_view filter) = 0;
    // Shows the dialog, its fields filled, modally until it is done (accepted or rejected).
    virtual void runDialog(QDialog& dialog) = 0;
    virtual void beep() = 0;
    // The hourglass until the work of this moment is done.
    virtual void waitCursor() = 0;
};

// The real dialogs and modal loops of Qt.
ModalUi& qtModalUi();
// The one in use: Qt's, unless another is installed.
ModalUi& modalUi();
// Puts `ui` in place of Qt's (null puts Qt's back); the caller keeps it alive.
void installModalUi(ModalUi* ui);

} // namespace platform
