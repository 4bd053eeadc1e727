/*
 * Stands in for the program's modal UI in tests. Each call first records what was shown, then
 * either forwards to Qt's modal UI when `scripted` is off or takes its answer from the front of
 * the matching queue. An empty queue throws a `std::logic_error` naming the kind of dialog and its
 * caption, so a test that forgets an answer fails at once. `automation()` builds the one instance
 * and installs it on first use.
 */
#include "ui/scripted_ui.h"

#include "platform/gdi.h"

#include <QScopeGuard>

#include <stdexcept>

namespace testing_support {

using namespace platform;

namespace {

template <class Answer>
Answer next(std::deque<Answer>& queue, const char* what, std::string_view caption)
{
    // The message reads, for example, `no answer queued for save dialog "Save As"`.
    if (queue.empty()) throw std::logic_error(std::string("no answer queued for ") + what + " \"" + std::string(caption) + "\"");
    Answer answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const BoxLook& look)
{
    // Buttons print as hex flags; `std::dec` restores the stream for whatever is printed next.
    return out << "icon " << look.icon << ", buttons 0x" << std::hex << look.buttons.toInt() << std::dec;
}

QMessageBox::StandardButton ScriptedUi::messageBox(QWidget* parent, const Window* owner, const QString& text,
                                                   const QString& caption, QMessageBox::Icon icon,
                                                   QMessageBox::StandardButtons buttons)
{
    // Recorded before the branch, so unscripted runs are logged too; `beeps` is captured so a test
    // can tell whether a beep preceded this box.
    boxes.push_back({owner, text.toStdString(), caption.toStdString(), icon, buttons, beeps});
    if (!scripted) return qtModalUi().messageBox(parent, owner, text, caption, icon, buttons);
    // A box with one button has one answer; it takes nothing from the queue.
    if (buttons == QMessageBox::Ok) return QMessageBox::Ok;
    return next(boxAnswers, "message box", caption.toStdString());
}

std::optional<QString> ScriptedUi::inputDialog(const Window* owner, const QString& caption, const QString& prompt,
                                               const QString& text, int maxChars)
{
    inputs.push_back({owner, caption.toStdString(), prompt.toStdString(), text.toStdString(), maxChars});
    if (!scripted) return qtModalUi().inputDialog(owner, caption, prompt, text, maxChars);
    const InputAnswer answer = next(inputAnswers, "input dialog", caption.toStdString());
    if (!answer.ok) return std::nullopt;
    // A scripted text longer than the field is cut, e.g. "abcdef" with `maxChars` 4 returns
    // "abcd".
    return QString::fromStdString(answer.text).left(maxChars);
}

std::optional<std::string> ScriptedUi::saveFileName(const Window* owner, std::string_view caption,
                                                    const std::string& proposedPath, std::string_view filter)
{
    saveDialogs.push_back({owner, std::string(caption), proposedPath});
    if (!scripted) return qtModalUi().saveFileName(owner, caption, proposedPath, filter);
    return next(saveAnswers, "save dialog", caption);
}

void ScriptedUi::runDialog(QDialog& dialog)
{
    if (!scripted) return qtModalUi().runDialog(dialog);
    // Accepting or rejecting the dialog, by a button or a key, ends it.
    bool done = false;
    // Each queued action runs on the dialog in turn; an action that does not finish it leaves the
    // loop to take the next.
    const QMetaObject::Connection finished = QObject::connect(&dialog, &QDialog::finished, [&done] { done = true; });
    // Disconnects on every exit, including the throw from an empty queue, so the slot never writes
    // to `done` after this frame is gone.
    const auto disconnect = qScopeGuard([&finished] { QObject::disconnect(finished); });
    while (!done) next(dialogActions, "dialog", dialog.windowTitle().toStdString())(dialog);
}

void ScriptedUi::beep()
{
    // Counted even when unscripted, so `flyOut` and `beepsBefore` see real beeps.
    ++beeps;
    if (!scripted) qtModalUi().beep();
}

void ScriptedUi::waitCursor()
{
    if (!scripted) qtModalUi().waitCursor();
}

ScriptedUi& automation()
{
    // The lambda runs once under static initialisation, so `installModalUi` is called only on the
    // first use.
    static ScriptedUi& instance = [] () -> ScriptedUi& {
        static ScriptedUi ui;
        installModalUi(&ui);
        return ui;
    }();
    return instance;
}

} // namespace testing_support
