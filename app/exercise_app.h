#pragma once
#include "app/main_window.h"

#include <memory>

namespace app {

// The application object: makes the one main window and runs the message loop
// until that window's native window is destroyed.
class ExerciseApp {
public:
    // Returns the program's exit status; 0 also when the start was declined.
    int run();

private:
    std::unique_ptr<MainWindow> mainWindow_;
};

} // namespace app
