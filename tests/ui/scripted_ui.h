#pragma once
// Lets tests drive every flow without a person: installed in place of Qt's
// dialogs, it gives message boxes, dialogs, input and save dialogs their
// answers from queues and records everything shown. Unscripted, it shows the real dialogs.
#include "platform/modal_ui.h"

#include <QDialog>

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

using platform::Window;

// What a box looks like besides its texts.
struct BoxLook {
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    bool operator==(const BoxLook&) const = default;
};
std::ostream& operator<<(std::ostream& out, const BoxLook& look);

struct ShownBox {
    const Window* owner;
    std::string text;  // UTF-8
    std::string caption;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    int beepsBefore = 0;  // beeps heard before the box was shown
    BoxLook look() const { return {icon, buttons}; }
};

struct ShownInput {
    const Window* owner;
    std::string caption;
    std::string prompt;
    std::string text;  // the edit text it opened with, UTF-8
    int maxChars;
};

struct ShownSaveDialog {
    const Window* owner;
    std::string caption;
    std::string proposedPath;
};

struct InputAnswer {
    bool ok;
    std::string text;  // replaces the edit text before OK
};

class ScriptedUi : public platform::ModalUi {
public:
    bool scripted = false;      // answers come from the queues below

    std::deque<QMessageBox::StandardButton> boxAnswers;  // for boxes with a choice; an OK-only box answers OK by itself
    std::deque<std::function<void(QDialog&)>> dialogActions;  // each runs until one ends the dialog
    std::deque<InputAnswer> inputAnswers;
    std::deque<std::optional<std::string>> saveAnswers;  // the path chosen, or nothing for Cancel

    std::vector<ShownBox> boxes;
    std::vector<ShownInput> inputs;
    std::vector<ShownSaveDialog> saveDialogs;
    int beeps = 0;

    // Forgets the queues and records, keeping the modes.
    void clear()
    {
        boxAnswers.clear();
        dialogActions.clear();
        inputAnswers.clear();
        saveAnswers.clear();
        boxes.clear();
        inputs.clear();
        saveDialogs.clear();
        beeps = 0;
    }

    QMessageBox::StandardButton messageBox(QWidget* parent, const Window* owner, const QString& text,
                                           const QString& caption, QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons) override;
    std::optional<QString> inputDialog(const Window* owner, const QString& caption, const QString& prompt,
                                       const QString& text, int maxChars) override;
    std::optional<std::string> saveFileName(const Window* owner, std::string_view caption,
                                            const std::string& proposedPath, std::string_view filter) override;
    void runDialog(QDialog& dialog) override;
    void beep() override;
    void waitCursor() override;
};

// The tests' one instance, installed at its first use.
ScriptedUi& automation();

} // namespace testing_support
