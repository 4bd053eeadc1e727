#pragma once
// Lets tests drive every flow without a person: installed in place of Qt's
// dialogs, it gives message boxes, dialogs, input and save dialogs their
// answers from queues, lets timers fire only when a test steps them, and
// records everything shown. Unscripted, it shows the real dialogs.
#include "platform/modal_ui.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

using platform::Dialog;
using platform::Window;

struct ShownBox {
    const Window* owner;
    std::string text;
    std::string caption;
    unsigned style;
    int beepsBefore = 0;  // beeps heard before the box was shown
};

struct ShownInput {
    const Window* owner;
    std::string caption;
    std::string prompt;
    std::string text;  // the edit text it opened with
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
    bool manualTimersOn = false;  // timers are recorded but fire only through Window::tickTimer

    std::deque<int> boxAnswers;  // for boxes with a choice; an OK-only box answers OK by itself
    std::deque<std::function<void(Dialog&)>> dialogActions;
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

    int messageBox(QWidget* parent, const Window* owner, std::string_view text, std::string_view caption,
                   platform::UINT style) override;
    bool inputDialog(const Window* owner, std::string_view caption, std::string_view prompt, std::string& text,
                     int maxChars) override;
    std::optional<std::string> saveFileName(const Window* owner, std::string_view caption,
                                            const std::string& proposedPath, std::string_view filter) override;
    void runDialog(Dialog& dialog) override;
    void beep() override;
    void waitCursor() override;
    bool manualTimers() const override { return manualTimersOn; }
};

// The tests' one instance, installed at its first use.
ScriptedUi& automation();

} // namespace testing_support
