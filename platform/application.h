#pragma once
#include <QImage>

namespace platform {

class Window;

// Creates the main window's native window, shows it and runs the message loop
// until that native window is destroyed.
int runMessageLoop(Window& mainWindow);

// The icon of every window of the program.
void setProgramIcon(const QImage& icon);

} // namespace platform
