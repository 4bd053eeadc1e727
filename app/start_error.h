#pragma once
// A start that cannot go on, told to the person who started it.
#include <QString>

namespace app {

// Writes `text` on standard error and, when the program has a QApplication
// (a display), shows it in a critical message box as well: a start from the
// desktop menu has no terminal to read. A run that nobody watches
// (runsUnattended) shows no box.
void showStartError(const QString& text);

} // namespace app
