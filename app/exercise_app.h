#pragma once
#include "app/main_window.h"

#include <QString>

#include <memory>

namespace app {

// The application object: makes the one main window and runs the message loop
// until that window's native window is destroyed.
class ExerciseApp {
public:
    // Returns the program's exit status; 0 also when the start was declined.
    // With a `snapshotFile`, the main window's first picture is written there
    // as PNG and the run ends at once (for checks of an installed program).
    // Such a run waits for no answer: a box that comes up is written to
    // standard error, drawn into the picture, and makes the status 1.
    // A lab folder without sunopts.ini starts from `preset` (see firstLabOptions).
    int run(const QString& snapshotFile = {}, const Preset& preset = {});

private:
    std::unique_ptr<MainWindow> mainWindow_;
};

} // namespace app
