#include "ui/scripted_ui.h"

#include "platform/dialog.h"
#include "platform/win_types.h"

#include <stdexcept>

namespace testing_support {

using namespace platform;

namespace {

template <class Answer>
Answer next(std::deque<Answer>& queue, const char* what, std::string_view caption)
{
    if (queue.empty()) throw std::logic_error(std::string("no answer queued for ") + what + " \"" + std::string(caption) + "\"");
    Answer answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

} // namespace

int ScriptedUi::messageBox(QWidget* parent, const Window* owner, std::string_view text, std::string_view caption,
                           UINT style)
{
    boxes.push_back({owner, std::string(text), std::string(caption), style, beeps});
    if (!scripted) return qtModalUi().messageBox(parent, owner, text, caption, style);
    // A box with one button has one answer; it takes nothing from the queue.
    if ((style & MB_TYPEMASK) == MB_OK) return IDOK;
    return next(boxAnswers, "message box", caption);
}

bool ScriptedUi::inputDialog(const Window* owner, std::string_view caption, std::string_view prompt,
                             std::string& text, int maxChars)
{
    inputs.push_back({owner, std::string(caption), std::string(prompt), text, maxChars});
    if (!scripted) return qtModalUi().inputDialog(owner, caption, prompt, text, maxChars);
    const InputAnswer answer = next(inputAnswers, "input dialog", caption);
    if (!answer.ok) return false;
    text = answer.text.substr(0, static_cast<std::size_t>(maxChars));
    return true;
}

std::optional<std::string> ScriptedUi::saveFileName(const Window* owner, std::string_view caption,
                                                    const std::string& proposedPath, std::string_view filter)
{
    saveDialogs.push_back({owner, std::string(caption), proposedPath});
    if (!scripted) return qtModalUi().saveFileName(owner, caption, proposedPath, filter);
    return next(saveAnswers, "save dialog", caption);
}

void ScriptedUi::runDialog(Dialog& dialog)
{
    if (!scripted) return qtModalUi().runDialog(dialog);
    while (!dialog.ended()) next(dialogActions, "dialog", dialog.desc().caption)(dialog);
}

void ScriptedUi::beep()
{
    ++beeps;
    if (!scripted) qtModalUi().beep();
}

void ScriptedUi::waitCursor()
{
    if (!scripted) qtModalUi().waitCursor();
}

ScriptedUi& automation()
{
    static ScriptedUi& instance = [] () -> ScriptedUi& {
        static ScriptedUi ui;
        installModalUi(&ui);
        return ui;
    }();
    return instance;
}

} // namespace testing_support
