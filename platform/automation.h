#pragma once
// Lets tests drive every flow without a person: message boxes, dialogs, input
// and save dialogs take their answers from queues, timers fire only when a
// test steps them, and everything shown is recorded.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Dialog;
class Window;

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

struct Automation {
    bool scripted = false;      // answers come from the queues below
    bool manualTimers = false;  // timers are recorded but fire only through Window::tickTimer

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
};

Automation& automation();

} // namespace platform
