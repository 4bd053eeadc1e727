#pragma once
// A run that nobody watches (--write-snapshot): every box or dialog that would
// wait for an answer is written to standard error instead, one line each, and
// answered at once as Escape answers it. The boxes are kept so that the
// picture of the run can show them over the window.
#include "platform/modal_ui.h"

#include <QImage>

#include <vector>

namespace app {

class UnattendedUi : public platform::ModalUi {
public:
    QMessageBox::StandardButton messageBox(QWidget* parent, const platform::Window* owner, const QString& text,
                                           const QString& caption, QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons) override;
    std::optional<QString> inputDialog(const platform::Window* owner, const QString& caption, const QString& prompt,
                                       const QString& text, int maxChars) override;
    std::optional<std::string> saveFileName(const platform::Window* owner, std::string_view caption,
                                            const std::string& proposedPath, std::string_view filter) override;
    void runDialog(QDialog& dialog) override;
    void beep() override {}
    void waitCursor() override {}

    // Whether anything would have waited for an answer.
    bool waited() const { return waited_; }
    // `window` with the message boxes that came up drawn over it, as the screen would show them.
    QImage withBoxes(const QImage& window) const;

private:
    struct Box {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };
    void tell(const QString& caption, const QString& text);

    bool waited_ = false;
    std::vector<Box> boxes_;
};

// Puts the one UnattendedUi in place of the real dialogs for the rest of the run.
UnattendedUi& startUnattended();
// Whether startUnattended has been called: a start error then shows no box of its own.
bool runsUnattended();

} // namespace app
